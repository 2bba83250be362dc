// The digits prompt: Generate with no digit count shows the pop-up beside the button block,
// bottoms aligned, leaves the keyboard focus where it was, and hides itself after about 1.8 s.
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

}  // namespace
}  // namespace e2e
