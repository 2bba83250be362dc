// The main window on a real X server: where it opens, the settings panel's slide, Exit.
#include <thread>

#include "layout.h"
#include "program_test.h"
#include "wait_until.h"

namespace e2e {
namespace {

TEST_F(ProgramTest, MainWindowOpensNarrowAtItsDesignedPlace) {
  EXPECT_EQ(mainGeometry(), main_window::kAtStart);
}

TEST_F(ProgramTest, OptionsSlidesThePanelOpenThenShutAndOnlyTheWidthChanges) {
  ASSERT_NO_FATAL_FAILURE(openSettingsPanel());
  // The slide must stop at the open width, not run past it.
  std::this_thread::sleep_for(300ms);
  Geometry open = main_window::kAtStart;
  open.width = main_window::kOpenWidth;
  EXPECT_EQ(mainGeometry(), open);

  desktop().click(mainWindow(), main_window::kOptions);
  EXPECT_TRUE(waitUntil([&] { return mainGeometry().width <= main_window::kAtStart.width; }, 6s))
      << "the window is still " << mainGeometry().width << " px wide";
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(mainGeometry(), main_window::kAtStart);
}

TEST_F(ProgramTest, ExitEndsTheProgramWithStatusZero) {
  desktop().click(mainWindow(), main_window::kExit);
  const auto status = program().waitForExit(10s);
  ASSERT_TRUE(status.has_value()) << "the program still runs 10 s after Exit";
  EXPECT_EQ(*status, 0);
}

}  // namespace
}  // namespace e2e
