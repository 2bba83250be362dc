#include <vector>

#include "windows_fixture.h"

namespace {

constexpr qint64 kBeatMs = platform::TimerService::kResolutionMs;

// The outer widths over `beats` beats of the slide timers: the first is taken at once, since
// the press's own pass makes the first step.
std::vector<int> widthsOver(int beats) {
  std::vector<int> widths;
  support::TestApp().timers().advance(0);
  widths.push_back(Form1->outerWidth());
  for (int i = 1; i < beats; ++i) {
    support::TestApp().timers().advance(kBeatMs);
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
    ASSERT_EQ(widths[i], expected) << "beat " << i;
  }
}

TEST_F(WindowsTest, OptionsSlidesThePanelOpenAndShutTwoPixelsPerBeat) {
  click(Form1->SpeedButton7);
  expectSlide(widthsOver(90), 391, 555);
  EXPECT_EQ(state.OptionsOpen, 1);
  EXPECT_FALSE(Form1->vit->isEnabled());

  click(Form1->SpeedButton7);
  expectSlide(widthsOver(90), 555, 391);
  EXPECT_EQ(state.OptionsOpen, 0);
  EXPECT_FALSE(Form1->vt->isEnabled());
}

TEST_F(WindowsTest, TheSlideTakesAboutASecondAndAThirdWhateverElseHappens) {
  click(Form1->SpeedButton7);
  const qint64 start = support::TestApp().timers().now();
  // The pointer wanders over the bare client area meanwhile, each move an event with a
  // handler of its own; the slide keeps its pace of one step per beat.
  int moves = 0;
  while (Form1->vit->isEnabled() && moves < 1000) {
    QTest::mouseMove(Form1->windowHandle(), QPoint(5 + moves % 7, 160));
    advance(3);
    ++moves;
  }
  const qint64 took = support::TestApp().timers().now() - start;
  EXPECT_EQ(Form1->outerWidth(), 555);
  EXPECT_GE(took, 82 * kBeatMs - kBeatMs);
  EXPECT_LE(took, 83 * kBeatMs + kBeatMs);
}

TEST_F(WindowsTest, APressDuringASlideDoesNotReverseIt) {
  const qint64 now = support::TestApp().timers().now();
  advance(kBeatMs - now % kBeatMs);  // onto a beat, so half a beat later is between two
  click(Form1->SpeedButton7);
  std::vector<int> widths = widthsOver(10);
  advance(kBeatMs / 2);  // the second press between two beats makes no step of its own
  click(Form1->SpeedButton7);
  const std::vector<int> rest = widthsOver(80);
  widths.insert(widths.end(), rest.begin() + 1, rest.end());
  EXPECT_EQ(rest.front(), widths[9]);
  advance(kBeatMs / 2);
  expectSlide(widths, 391, 555);

  click(Form1->SpeedButton7);
  widths = widthsOver(10);
  advance(kBeatMs / 2);
  click(Form1->SpeedButton7);
  const std::vector<int> back = widthsOver(80);
  EXPECT_EQ(back.front(), widths[9]);
  widths.insert(widths.end(), back.begin() + 1, back.end());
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
