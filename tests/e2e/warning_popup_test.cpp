// The digits prompt: Generate with no digit count shows the pop-up beside the button block,
// bottoms aligned, leaves the keyboard focus where it was, and hides itself after about 1.8 s;
// it stands above the main window under a manager that cannot keep a window above (i3) too.
#include "layout.h"
#include "program_test.h"
#include "wait_until.h"

namespace e2e {
namespace {

TEST_F(ProgramTest, GenerateWithoutDigitCountShowsThePromptBesideTheButtonsForAWhile) {
  const Geometry main = mainGeometry();
  const auto pressed = std::chrono::steady_clock::now();
  desktop().click(mainWindow(), main_window::kGenerate);
  const auto focusBefore = desktop().focusedWindow();

  const auto popup = waitForWindow(title::kWarning, 1500ms);
  ASSERT_TRUE(popup.has_value()) << "no pop-up \"" << title::kWarning << "\" after Generate";
  const Geometry expected{main.x + main_window::kButtonBlockLeft,
                          main.y + main.height - warning::kHeight, warning::kWidth,
                          warning::kHeight};
  EXPECT_EQ(outerGeometry(*popup), expected);
  // Keys typed while the pop-up is up still reach the window the user was typing in.
  EXPECT_EQ(focusBefore, std::optional(mainWindow()));
  EXPECT_EQ(desktop().focusedWindow(), focusBefore) << "the pop-up took the keyboard focus";

  ASSERT_TRUE(waitUntilHidden(*popup, 6s)) << "the pop-up is still up 6 s after Generate";
  const auto shownFor = std::chrono::steady_clock::now() - pressed;
  // It hides 1.8 s after the press; the upper bound only leaves room for a loaded machine.
  EXPECT_GE(shownFor, 1600ms);
  EXPECT_LE(shownFor, 4s);
}

// i3 has no _NET_WM_STATE_ABOVE and stacks floating windows in the order they had the focus,
// so a strip that never takes the focus would open beneath the main window there.
class UnderI3Test : public ProgramTest {
 protected:
  void SetUp() override {
    if (WindowManagerFromEnvironment() != WindowManager::None)
      GTEST_SKIP() << "starts i3 itself; the pass without ZERNIKS_E2E_WINDOW_MANAGER runs it";
    ProgramTest::SetUp();
  }
  WindowManager windowManager() const override { return WindowManager::I3; }
};

TEST_F(UnderI3Test, TheDigitsPromptStandsAboveTheMainWindowForItsWholeLife) {
  constexpr Colour kRed{0xff, 0x00, 0x00};
  constexpr Rect kMessage{8, 8, 200, 30};
  const Geometry main = mainGeometry();
  desktop().click(mainWindow(), main_window::kGenerate);
  const auto popup = waitForWindow(title::kWarning, 1500ms);
  ASSERT_TRUE(popup.has_value()) << "no pop-up \"" << title::kWarning << "\" after Generate";
  const Geometry place{main.x + main_window::kButtonBlockLeft,
                       main.y + main.height - warning::kHeight, warning::kWidth, warning::kHeight};
  EXPECT_EQ(clientGeometry(*popup), place);
  EXPECT_EQ(outerGeometry(*popup), place) << "i3 framed the pop-up";

  // What the screen shows there, for as long as the pop-up is up: its red message, also after
  // a second press on the main window, which i3 raises as it focuses it.
  const auto messageShows = [&] {
    const auto shot = Screenshot::take(desktop().environment(), place);
    return shot && shot->count(kMessage, kRed, 40) >= 20;
  };
  ASSERT_TRUE(waitUntil(messageShows, 1500ms)) << "the pop-up opened beneath the main window";
  int looks = 0;
  for (;;) {
    const bool shows = messageShows();
    // A look taken as the pop-up hid says nothing: the main window shows there then.
    if (!visibleWindows().contains(*popup)) break;
    ++looks;
    EXPECT_TRUE(shows) << "look " << looks << ": the main window covers the pop-up";
    if (looks == 2) desktop().click(mainWindow(), main_window::kGenerate);
  }
  EXPECT_GE(looks, 3) << "too few looks to tell";
  EXPECT_EQ(desktop().focusedWindow(), std::optional(mainWindow())) << "the pop-up took the focus";
}

}  // namespace
}  // namespace e2e
