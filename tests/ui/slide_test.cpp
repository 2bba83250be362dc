#include <utility>
#include <vector>

#include "windows_fixture.h"

namespace {

using SlideTest = WindowsTest;
using MainWindowTest = WindowsTest;

constexpr qint64 kBeatMs = WindowsTest::kBeatMs;
constexpr int kClosed = ui::layout::main_window::kClosedWidth;
constexpr int kOpen = ui::layout::main_window::kOpenWidth;
// How far one slide event moves the outer width, and how many events a slide takes.
constexpr int kStride =
    ui::layout::main_window::kSlideSteps * ui::layout::main_window::kSlideStepPx;
constexpr int kSlideEvents = (kOpen - kClosed) / kStride;

// The outer widths at each step of the slide over `steps` beats. The press's own pass makes
// the first step, or the next beat does when this beat had its pass already.
std::vector<int> widthsOver(int steps) {
  const int before = Form1->outerWidth();
  support::TestApp().timers().advance(0);
  std::vector<int> widths;
  if (Form1->outerWidth() != before) widths.push_back(Form1->outerWidth());
  while (static_cast<int>(widths.size()) < steps) {
    support::TestApp().timers().advance(kBeatMs);
    widths.push_back(Form1->outerWidth());
  }
  return widths;
}

// Checks that widths run from `from` to `to` in strides and then rest there.
void expectSlide(const std::vector<int>& widths, int from, int to) {
  const int step = to > from ? kStride : -kStride;
  const std::size_t moving = static_cast<std::size_t>((to - from) / step);
  ASSERT_GT(widths.size(), moving);
  for (std::size_t i = 0; i < widths.size(); ++i) {
    const int expected = i < moving ? from + step * static_cast<int>(i + 1) : to;
    ASSERT_EQ(widths[i], expected) << "beat " << i;
  }
}

TEST_F(SlideTest, OptionsSlidesThePanelOpenAndShutTwoPixelsPerBeat) {
  click(Form1->SpeedButton7);
  expectSlide(widthsOver(kSlideEvents + 8), kClosed, kOpen);
  EXPECT_EQ(state.OptionsOpen, 1);
  EXPECT_FALSE(Form1->vit->isEnabled());

  click(Form1->SpeedButton7);
  expectSlide(widthsOver(kSlideEvents + 8), kOpen, kClosed);
  EXPECT_EQ(state.OptionsOpen, 0);
  EXPECT_FALSE(Form1->vt->isEnabled());
}

TEST_F(SlideTest, TheSlideTakesAboutASecondAndAThirdWhateverElseHappens) {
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
  EXPECT_EQ(Form1->outerWidth(), kOpen);
  EXPECT_GE(took, kSlideEvents * kBeatMs - kBeatMs);
  EXPECT_LE(took, (kSlideEvents + 1) * kBeatMs + kBeatMs);
}

TEST_F(SlideTest, APressDuringASlideDoesNotReverseIt) {
  for (const auto& [from, to] : {std::pair{kClosed, kOpen}, std::pair{kOpen, kClosed}}) {
    SCOPED_TRACE(to);
    click(Form1->SpeedButton7);
    std::vector<int> widths = widthsOver(10);
    const int during = Form1->outerWidth();
    click(Form1->SpeedButton7);  // asks the running slide to start, which leaves it running
    advance(0);
    EXPECT_EQ(Form1->outerWidth(), during) << "the press makes no step of its own";
    while (static_cast<int>(widths.size()) < kSlideEvents + 8) {
      advance(kBeatMs);
      widths.push_back(Form1->outerWidth());
    }
    expectSlide(widths, from, to);
  }
}

TEST_F(MainWindowTest, ButtonsShowAndPlaceTheirWindows) {
  startThreeDigits();
  advance(kTickMs);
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
