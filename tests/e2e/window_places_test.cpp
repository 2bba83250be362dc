// Where the windows stand where their designed places do not fit or their frames change hands:
// on a small screen each window is moved just inside it (the main window with room for the
// settings panel), and when a new window manager takes over from the running one every frame
// stays where it stood, whether its window was shown or hidden meanwhile.
#include <algorithm>

#include "layout.h"
#include "program_test.h"
#include "wait_until.h"

namespace e2e {
namespace {

// Where a window of this outer size stands on the small screen when its designed place runs
// off it: moved back just far enough, along each axis on its own.
Point InsideSmallScreen(Point designed, Size outer) {
  return {std::min(designed.x, kSmallScreen.width - outer.width),
          std::min(designed.y, kSmallScreen.height - outer.height)};
}

class SmallScreenTest : public ProgramTest {
 protected:
  std::string screen() const override { return "640x480"; }
};

TEST_F(SmallScreenTest, WindowsStandInsideTheScreenAndThePanelOpensOnIt) {
  const Geometry closed = mainGeometry();
  // Room is kept for the open width, so the slide moves nothing.
  EXPECT_EQ(closed.topLeft(),
            InsideSmallScreen(main_window::kPlace, {main_window::kOpenWidth, closed.height}));
  ASSERT_NO_FATAL_FAILURE(openSettingsPanel());
  const Geometry open = mainGeometry();
  EXPECT_EQ(open.topLeft(), closed.topLeft()) << "the window moved as it slid open";
  EXPECT_EQ(open.x + open.width, kSmallScreen.width) << "the panel is not all on the screen";

  // The digits prompt still stands beside the button block, bottoms aligned.
  desktop().click(mainWindow(), main_window::kGenerate);
  const auto popup = waitForWindow(title::kWarning, 1500ms);
  ASSERT_TRUE(popup.has_value()) << "no pop-up \"" << title::kWarning << "\" after Generate";
  EXPECT_EQ(outerGeometry(*popup).topLeft(), (Point{open.x + main_window::kButtonBlockLeft,
                                                    open.y + open.height - warning::kHeight}));

  desktop().click(mainWindow(), main_window::kAbout);
  const auto about = waitForWindow(title::kAbout);
  ASSERT_TRUE(about.has_value()) << "no window \"" << title::kAbout << "\"";
  const Geometry aboutFrame = outerGeometry(*about);
  EXPECT_EQ(aboutFrame.topLeft(), InsideSmallScreen(about::kPlace, aboutFrame.size()));
}

// Under one manager after another: the report and About windows hidden when the new manager
// takes over, the tasks window shown, and the main window shown throughout.
TEST_F(UnderWindowManagerTest, FramesKeepTheirPlacesWhenANewManagerTakesOver) {
  std::optional<WindowId> question;
  std::optional<WindowId> report;
  ASSERT_NO_FATAL_FAILURE(openReport(question, report));
  desktop().click(*report, report::kOk);
  ASSERT_TRUE(waitUntilHidden(*report)) << "the report window stays up after its OK";
  desktop().activate(mainWindow());
  desktop().click(mainWindow(), main_window::kAbout);
  const auto about = waitForWindow(title::kAbout);
  ASSERT_TRUE(about.has_value()) << "no window \"" << title::kAbout << "\"";
  desktop().click(*about, about::kOk);
  ASSERT_TRUE(waitUntilHidden(*about)) << "the About window stays up after its OK";
  // Closed once, so that Qt makes its native window anew for the next showing.
  const auto before = visibleWindows();
  desktop().activate(mainWindow());
  desktop().click(mainWindow(), main_window::kTasks);
  auto tasksWindow = waitForNewWindow(before);
  ASSERT_TRUE(tasksWindow.has_value()) << "Задачи showed not exactly one window";
  pressCloseKeyOn(*tasksWindow);
  ASSERT_TRUE(waitUntilHidden(*tasksWindow)) << "the tasks window stays up after Alt+F4";
  desktop().activate(mainWindow());
  desktop().click(mainWindow(), main_window::kTasks);
  tasksWindow = waitForNewWindow(before);
  ASSERT_TRUE(tasksWindow.has_value()) << "Задачи showed not exactly one window";

  ASSERT_NO_FATAL_FAILURE(restartWindowManager());
  // The new manager frames the shown windows anew, and the program then puts them back.
  EXPECT_TRUE(waitUntil([&] { return mainGeometry().topLeft() == main_window::kPlace; }, 3s))
      << "the main window's frame stands at " << mainGeometry().topLeft();
  EXPECT_TRUE(waitUntil([&] { return outerGeometry(*tasksWindow).topLeft() == tasks::kPlace; }, 3s))
      << "the tasks window's frame stands at " << outerGeometry(*tasksWindow).topLeft();

  desktop().activate(mainWindow());
  desktop().click(mainWindow(), main_window::kAbout);
  ASSERT_TRUE(waitForWindow(title::kAbout).has_value()) << "no window \"" << title::kAbout << "\"";
  EXPECT_TRUE(waitUntil([&] { return outerGeometry(*about).topLeft() == about::kPlace; }, 3s))
      << "the About window's frame stands at " << outerGeometry(*about).topLeft();
  desktop().click(*about, about::kOk);
  ASSERT_TRUE(waitUntilHidden(*about)) << "the About window stays up after its OK";
  ASSERT_NO_FATAL_FAILURE(openReport(question, report));
  EXPECT_TRUE(waitUntil([&] { return outerGeometry(*report).topLeft() == report::kPlace; }, 3s))
      << "the report window's frame stands at " << outerGeometry(*report).topLeft();
}

}  // namespace
}  // namespace e2e
