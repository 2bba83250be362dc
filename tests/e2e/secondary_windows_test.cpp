// The report, About and tasks windows: each button shows its window with its frame at its
// designed place, and the OK buttons, or the close key under a window manager, hide theirs
// again while the program goes on.
#include "layout.h"
#include "program_test.h"
#include "wait_until.h"

namespace e2e {
namespace {

TEST_F(ProgramTest, ReportAsksForASlotThenShowsTheReportWindowUntilOk) {
  std::optional<WindowId> question;
  std::optional<WindowId> report;
  ASSERT_NO_FATAL_FAILURE(openReport(question, report));
  EXPECT_TRUE(waitUntilHidden(*question)) << "the question stays up after OK";
  EXPECT_EQ(outerGeometry(*report).topLeft(), report::kPlace);
  EXPECT_EQ(clientGeometry(*report).size(), report::kClientSize);

  desktop().click(*report, report::kOk);
  EXPECT_TRUE(waitUntilHidden(*report)) << "the report window stays up after its OK";
  EXPECT_FALSE(program().waitForExit(0ms).has_value()) << "the program ended";
}

TEST_F(ProgramTest, AboutShowsItsWindowUntilOk) {
  desktop().click(mainWindow(), main_window::kAbout);
  const auto about = waitForWindow(title::kAbout);
  ASSERT_TRUE(about.has_value()) << "no window \"" << title::kAbout << "\"";
  EXPECT_EQ(outerGeometry(*about).topLeft(), about::kPlace);
  EXPECT_EQ(clientGeometry(*about).size(), about::kClientSize);

  desktop().click(*about, about::kOk);
  EXPECT_TRUE(waitUntilHidden(*about)) << "the About window stays up after its OK";
  EXPECT_FALSE(program().waitForExit(0ms).has_value()) << "the program ended";
}

// The tasks window has no caption to find it by: it is the program's one new window.
TEST_F(ProgramTest, TasksShowsItsUncaptionedWindow) {
  const auto before = visibleWindows();
  desktop().click(mainWindow(), main_window::kTasks);
  const auto tasksWindow = waitForNewWindow(before);
  ASSERT_TRUE(tasksWindow.has_value()) << "Задачи showed not exactly one window";
  EXPECT_EQ(outerGeometry(*tasksWindow).topLeft(), tasks::kPlace);
  EXPECT_EQ(clientGeometry(*tasksWindow).size(), tasks::kClientSize);
  // Both titles there and empty: a manager shows a missing or unreadable one as a name of its
  // own, and Qt would write the program's name.
  for (const auto* name : {"_NET_WM_NAME", "WM_NAME"})
    EXPECT_EQ(desktop().property(*tasksWindow, name), std::optional<std::string>("")) << name;
}

// Each secondary window hides on the close key, whether or not its title bar has a close
// button, and the program goes on.
TEST_F(UnderWindowManagerTest, CloseKeyHidesTheSecondaryWindowsAndTheProgramGoesOn) {
  desktop().click(mainWindow(), main_window::kAbout);
  const auto about = waitForWindow(title::kAbout);
  ASSERT_TRUE(about.has_value()) << "no window \"" << title::kAbout << "\"";
  pressCloseKeyOn(*about);
  EXPECT_TRUE(waitUntilHidden(*about)) << "the About window stays up after Alt+F4";

  const auto before = visibleWindows();
  desktop().click(mainWindow(), main_window::kTasks);
  const auto tasksWindow = waitForNewWindow(before);
  ASSERT_TRUE(tasksWindow.has_value()) << "Задачи showed not exactly one window";
  pressCloseKeyOn(*tasksWindow);
  EXPECT_TRUE(waitUntilHidden(*tasksWindow)) << "the tasks window stays up after Alt+F4";

  std::optional<WindowId> question;
  std::optional<WindowId> report;
  ASSERT_NO_FATAL_FAILURE(openReport(question, report));
  pressCloseKeyOn(*report);
  EXPECT_TRUE(waitUntilHidden(*report)) << "the report window stays up after Alt+F4";

  EXPECT_FALSE(program().waitForExit(500ms).has_value()) << "the program ended";
}

}  // namespace
}  // namespace e2e
