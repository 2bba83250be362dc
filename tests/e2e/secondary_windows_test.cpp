// The report, About and tasks windows: each button shows its window at its designed place,
// and the OK buttons hide theirs again while the program goes on.
#include <algorithm>
#include <iterator>

#include "layout.h"
#include "program_test.h"
#include "wait_until.h"

namespace e2e {
namespace {

TEST_F(ProgramTest, ReportAsksForASlotThenShowsTheReportWindowUntilOk) {
  desktop().click(mainWindow(), main_window::kReport);
  const auto question = waitForWindow(title::kReportQuestion);
  ASSERT_TRUE(question.has_value()) << "no question \"" << title::kReportQuestion << "\"";
  desktop().focus(*question);
  desktop().key("Return");

  const auto report = waitForWindow(title::kReport);
  ASSERT_TRUE(report.has_value()) << "no report window after OK on the question";
  EXPECT_TRUE(waitUntilHidden(*question)) << "the question stays up after OK";
  EXPECT_EQ(desktop().geometry(*report).value_or(Geometry{}), report::kAtStart);

  desktop().click(*report, report::kOk);
  EXPECT_TRUE(waitUntilHidden(*report)) << "the report window stays up after its OK";
  EXPECT_FALSE(program().waitForExit(0ms).has_value()) << "the program ended";
}

TEST_F(ProgramTest, AboutShowsItsWindowUntilOk) {
  desktop().click(mainWindow(), main_window::kAbout);
  const auto about = waitForWindow(title::kAbout);
  ASSERT_TRUE(about.has_value()) << "no window \"" << title::kAbout << "\"";
  EXPECT_EQ(desktop().geometry(*about).value_or(Geometry{}), about::kAtStart);

  desktop().click(*about, about::kOk);
  EXPECT_TRUE(waitUntilHidden(*about)) << "the About window stays up after its OK";
  EXPECT_FALSE(program().waitForExit(0ms).has_value()) << "the program ended";
}

// The tasks window has no caption to find it by: it is the program's one new window.
TEST_F(ProgramTest, TasksShowsItsUncaptionedWindow) {
  const auto before = visibleWindows();
  desktop().click(mainWindow(), main_window::kTasks);
  std::set<WindowId> added;
  ASSERT_TRUE(waitUntil(
      [&] {
        added.clear();
        const auto now = visibleWindows();
        std::ranges::set_difference(now, before, std::inserter(added, added.end()));
        return !added.empty();
      },
      5s))
      << "Задачи showed no window";
  ASSERT_EQ(added.size(), 1u);
  const WindowId tasksWindow = *added.begin();
  EXPECT_EQ(desktop().geometry(tasksWindow).value_or(Geometry{}), tasks::kAtStart);
}

}  // namespace
}  // namespace e2e
