#include <vector>

#include "windows_fixture.h"

namespace {

// The outer width after each of `events` beats of the 1 ms slide timers.
std::vector<int> widthsOver(int events) {
  std::vector<int> widths;
  for (int i = 0; i < events; ++i) {
    support::TestApp().timers().advance(platform::TimerService::kResolutionMs);
    widths.push_back(Form1->outerWidth());
  }
  return widths;
}

// Checks that widths run from `from` to `to` in steps of 2 px and then rest there.
void expectSlide(const std::vector<int>& widths, int from, int to) {
  const int step = to > from ? 2 : -2;
  const std::size_t moving = static_cast<std::size_t>((to - from) / step);
  ASSERT_GT(widths.size(), moving);
  for (std::size_t i = 0; i < widths.size(); ++i) {
    const int expected = i < moving ? from + step * static_cast<int>(i + 1) : to;
    ASSERT_EQ(widths[i], expected) << "event " << i;
  }
}

TEST_F(WindowsTest, OptionsSlidesThePanelOpenAndShutTwoPixelsPerEvent) {
  click(Form1->SpeedButton7);
  expectSlide(widthsOver(90), 391, 555);
  EXPECT_EQ(state.OptionsOpen, 1);
  EXPECT_FALSE(Form1->vit->isEnabled());

  click(Form1->SpeedButton7);
  expectSlide(widthsOver(90), 555, 391);
  EXPECT_EQ(state.OptionsOpen, 0);
  EXPECT_FALSE(Form1->vt->isEnabled());
}

TEST_F(WindowsTest, APressDuringASlideDoesNotReverseIt) {
  click(Form1->SpeedButton7);
  std::vector<int> widths = widthsOver(10);
  click(Form1->SpeedButton7);
  const std::vector<int> rest = widthsOver(80);
  widths.insert(widths.end(), rest.begin(), rest.end());
  expectSlide(widths, 391, 555);

  click(Form1->SpeedButton7);
  widths = widthsOver(10);
  click(Form1->SpeedButton7);
  const std::vector<int> back = widthsOver(80);
  widths.insert(widths.end(), back.begin(), back.end());
  expectSlide(widths, 555, 391);
}

TEST_F(WindowsTest, ButtonsShowAndPlaceTheirWindows) {
  startThreeDigits();
  advance(100);
  ASSERT_TRUE(Form1->SpeedButton3->isEnabled());
  click(Form1->SpeedButton3);
  EXPECT_TRUE(Form3->isVisible());
  EXPECT_EQ(Form3->left(), Form1->left());
  EXPECT_EQ(Form3->top(), Form1->top() + Form1->outerHeight());

  click(Form1->SpeedButton5);
  EXPECT_TRUE(Form5->isVisible());
  click(Form5->SpeedButton1);
  EXPECT_FALSE(Form5->isVisible());

  click(Form1->SpeedButton9);
  EXPECT_TRUE(Form6->isVisible());
  Form6->close();
  EXPECT_FALSE(Form6->isVisible());
  EXPECT_TRUE(Form1->isVisible()) << "closing a secondary window only hides it";

  click(Form1->SpeedButton1);
  EXPECT_FALSE(Form1->isVisible());
}

}  // namespace
