// The 1 ms timers run right after the event that could change what they read, in their
// order (refresh, time follower, slides, the viewer's follower), not on the next 16 ms beat.

#include "windows_fixture.h"

namespace {

using ShortTimersTest = WindowsTest;

qint64 now() {
  return support::TestApp().timers().now();
}

TEST_F(ShortTimersTest, TheFollowerTakesEachSecondAtOnceBeforeTheNextSamplingTick) {
  const qint64 created = now();  // the seconds clock counts from here
  pick("По времени");
  // Sampling then runs just after each second: at kSecondMs + 4 ms, and so on.
  advance(kSecondMs - kTickMs + 4);
  click(Form1->SpeedButton6);
  advance(0);
  EXPECT_EQ(state.DrawBound, 0);
  advance(created + kSecondMs - now());
  ASSERT_EQ(state.ElapsedSeconds, 1);
  EXPECT_EQ(state.DrawBound, 1) << "the bound follows the clock's own tick";
  advance(created + 2 * kSecondMs - now());
  EXPECT_EQ(state.DrawBound, 2);
}

TEST_F(ShortTimersTest, TheRefreshStopsTheTimeFollowerBeforeItsNextRun) {
  pick("По времени");
  click(Form1->SpeedButton6);
  pick("По движениям");
  advance(0);
  state.DrawBound = 12345;
  Form1->Timer3->setEnabled(true);  // as if something started it again
  advance(kBeatMs);
  EXPECT_FALSE(Form1->Timer3->isEnabled());
  EXPECT_EQ(state.DrawBound, 12345) << "stopped by the refresh before its own turn";
}

TEST_F(ShortTimersTest, TheFollowingViewerTakesANewSlotOnTheTickThatAcceptedIt) {
  click(Form3->Button3);
  startThreeDigits();
  advance(0);
  const qint64 generated = now();
  for (int tick = 1; tick <= 3; ++tick) {  // 549, 986, 712: each accepted
    SCOPED_TRACE(tick);
    advance(generated + kTickMs * tick - now());
    ASSERT_EQ(state.LatestSlot, tick);
    EXPECT_EQ(Form1->Label9->text(), QString::number(tick));
    EXPECT_EQ(Form3->Edit3->text(), QString::number(tick));
    EXPECT_EQ(Form3->Edit1->text(), QString::number(tick));
    // The refresh reads the entry before the follower writes it: the slot's fields follow
    // on the next beat.
    advance(kBeatMs);
    EXPECT_EQ(Form3->Edit2->text(), Form1->Label2->text());
  }
  click(Form3->Button3);
}

}  // namespace
