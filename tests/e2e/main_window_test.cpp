// The main window on a real X server: where its frame opens, the settings panel's slide of
// the outer width and what of the panel shows. The ways out are in shutdown_test.cpp.
#include "layout.h"
#include "program_test.h"
#include "wait_until.h"

namespace e2e {
namespace {

TEST_F(ProgramTest, MainWindowOpensNarrowAtItsDesignedPlace) {
  const Geometry main = mainGeometry();
  EXPECT_EQ(main.topLeft(), main_window::kPlace);
  EXPECT_EQ(main.width, main_window::kClosedWidth);
  EXPECT_EQ(clientGeometry(mainWindow()).height, main_window::kClientHeight);
}

TEST_F(ProgramTest, OptionsSlidesThePanelOpenThenShutAndOnlyTheWidthChanges) {
  const Geometry closed = mainGeometry();
  ASSERT_NO_FATAL_FAILURE(openSettingsPanel());
  // The slide must stop at the open width, not run past it: a running slide would pass it
  // within a few of its 16 ms steps.
  Geometry open = closed;
  open.width = main_window::kOpenWidth;
  EXPECT_TRUE(holdsThroughout([&] { return mainGeometry() == open; }, 300ms))
      << "the window went on to " << mainGeometry().width << " px";

  desktop().click(mainWindow(), main_window::kOptions);
  EXPECT_TRUE(waitUntil([&] { return mainGeometry().width <= main_window::kClosedWidth; }, 6s))
      << "the window is still " << mainGeometry().width << " px wide";
  EXPECT_TRUE(holdsThroughout([&] { return mainGeometry() == closed; }, 300ms))
      << "the window went on to " << mainGeometry().width << " px";
}

// The shut panel lies beyond the edge of the original's client area; a frame with thinner side
// borders than the original's (none without a manager, none under metacity) must not show it.
TEST_F(ProgramTest, TheShutPanelShowsNoPixelAndTheOpenOneShowsWhole) {
  constexpr Colour kSkyBlue{0xa6, 0xca, 0xf0};
  // A window just mapped or widened may not be drawn yet: look until it is.
  Screenshot shut;
  Rect beyondButtons;
  const auto allBackground = [&] {
    shut = screenshotOf(mainWindow());
    beyondButtons = {main_window::kButtonBlockRight, 0,
                     shut.width() - main_window::kButtonBlockRight, shut.height()};
    return shut.count(beyondButtons, kSkyBlue) == beyondButtons.width * beyondButtons.height;
  };
  EXPECT_TRUE(waitUntil(allBackground, 3s, 100ms))
      << "right of the buttons, the " << shut.width() << " px wide client area shows "
      << shut.at(shut.width() - 1, 20) << " at its edge";

  ASSERT_NO_FATAL_FAILURE(openSettingsPanel());
  // The panel's raised frame: a light line down its left side and a dark one down its right.
  const Rect panel = main_window::kPanel;
  int backgroundLeft = 0;
  int backgroundRight = 0;
  const auto frameShows = [&] {
    const Screenshot open = screenshotOf(mainWindow());
    const auto line = [&](int x) { return Rect{x, panel.top + 2, 1, panel.height - 4}; };
    backgroundLeft = open.count(line(panel.left), kSkyBlue);
    backgroundRight = open.count(line(panel.left + panel.width - 1), kSkyBlue);
    return backgroundLeft < 4 && backgroundRight < 4;
  };
  EXPECT_TRUE(waitUntil(frameShows, 3s, 100ms))
      << "the open panel's frame shows the background: " << backgroundLeft << " px on the left, "
      << backgroundRight << " px on the right";
}

}  // namespace
}  // namespace e2e
