/*
 * Drives timers on a virtual clock that moves only through advance(), so exact firing times can be
 * compared; the last test uses the real clock and the event loop. Timers of 16 ms and longer fire
 * at their due times. The shorter ones run in passes on a 16 ms heartbeat, which by default goes
 * on only while a run calls ShortTimerInputs::note() and otherwise sleeps until some handler has
 * run. Handlers go through an ErrorGuard, which turns what they throw into an error box.
 */
#include "platform/time/timer_service.h"

#include <gtest/gtest.h>

#include "tests/support/qt_printers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/guard/error_box.h"
#include "platform/guard/error_guard.h"
#include "platform/time/short_timer_inputs.h"
#include "platform/time/timer.h"
#include "tests/support/modal.h"
#include "tests/support/shown_boxes.h"

namespace {

using platform::ErrorGuard;
using platform::Timer;
using platform::TimerService;

class VirtualTimers : public testing::Test {
 protected:
  // Records the virtual time of every firing of timer.
  void record(Timer& timer, std::vector<qint64>& times) {
    // The handler keeps a reference to times, so the vector must live as long as the timer can
    // still fire.
    timer.onTimeout([this, &times] { times.push_back(service.now()); });
  }

  // Declared first because the other two members are built with it; being destroyed in reverse
  // order, they are gone before it.
  ErrorGuard guard{QStringLiteral("t")};
  support::ShownBoxes boxes{guard};
  TimerService service{TimerService::Clock::Virtual, guard};
};

// The times from first up to and including last: every(0, 16, 336) gives 22 values, as 336 is 21
// steps. The step must be positive or the loop would not end.
std::vector<qint64> every(qint64 first, qint64 step, qint64 last) {
  std::vector<qint64> times;
  for (qint64 t = first; t <= last; t += step) times.push_back(t);
  return times;
}

TEST(VirtualClock, TimersFireAtExactlyTheirDueTimes) {
  struct Case {
    int interval;
    qint64 enabledAt;
    std::vector<qint64> firings;  // up to 3700 ms
  };
  // The due times follow from start plus interval: 1800 ms from 250 gives 2050, and the next,
  // 3850, lies past the end. 16 ms from 5 gives 21, 37 and so on to 3685.
  const Case cases[] = {
      {100, 0, every(100, 100, 3700)},  // the sampling tick
      {1000, 0, {1000, 2000, 3000}},    // the seconds clock
      {1800, 0, {1800, 3600}},          // the pop-up
      {1800, 250, {2050}},              // counts from its own start
      {16, 5, every(21, 16, 3700)},     // at the resolution: off the grid, from its start
  };
  for (const Case& c : cases) {
    // A fresh service per case puts the clock back to 0.
    ErrorGuard guard(QStringLiteral("t"));
    TimerService service(TimerService::Clock::Virtual, guard);
    Timer timer(service, c.interval);
    std::vector<qint64> times;
    timer.onTimeout([&] { times.push_back(service.now()); });
    // The timer is still disabled here, so however far this moves the clock, nothing may fire.
    service.advance(c.enabledAt);
    EXPECT_TRUE(times.empty());
    timer.setEnabled(true);
    service.advance(3700 - c.enabledAt);
    EXPECT_EQ(times, c.firings) << c.interval << " ms from " << c.enabledAt;
    EXPECT_EQ(service.now(), 3700);
  }
}

// A short timer's handler that changes what is shown, `changing` times, then nothing.
void changeFor(Timer& timer, int changing) {
  // The count lives in the handler itself and survives from run to run, so the handler must be
  // mutable. The property publishes it for runsOf.
  timer.onTimeout([&timer, changing, runs = 0]() mutable {
    if (++runs <= changing) platform::ShortTimerInputs::note();
    timer.setProperty("runs", runs);
  });
}

// Before the first run the property does not exist and reads as 0.
int runsOf(const Timer& timer) {
  return timer.property("runs").toInt();
}

TEST_F(VirtualTimers, ShortTimersRunAfterEventsAndBeatOnlyWhileTheyChangeSomething) {
  Timer refresh(service, 1), slide(service, 1), clock(service, 1000);
  std::vector<qint64> refreshTimes, slideTimes;
  refresh.onTimeout([&] { refreshTimes.push_back(service.now()); });
  slide.onTimeout([&] {
    slideTimes.push_back(service.now());
    // The size already includes this run, so the runs at 16, 32 and 48 report a change and the one
    // at 64 does not. That lets the heartbeat stop.
    if (slideTimes.size() < 4) platform::ShortTimerInputs::note();  // three steps, then at rest
  });
  // Changes nothing itself: that a handler ran at all is what wakes the short timers at 1000 and
  // 2000.
  clock.onTimeout([] {});
  refresh.setEnabled(true);  // runs before time moves on, then sleeps
  clock.setEnabled(true);
  service.advance(5);
  slide.setEnabled(true);  // this beat had its pass: the next beat runs both
  service.advance(2000 - 5);
  // The slide's steps keep the heartbeat going on the 16 ms grid until a run changes
  // nothing; then both sleep but for one run after each tick of the clock.
  EXPECT_EQ(slideTimes, (std::vector<qint64>{16, 32, 48, 64, 1000, 2000}));
  // One entry more than the slide, for the run at 0 before the slide was enabled.
  EXPECT_EQ(refreshTimes, (std::vector<qint64>{0, 16, 32, 48, 64, 1000, 2000}));
}

TEST_F(VirtualTimers, ShortTimersRunInCreationOrderAfterTheLongerTimersOfTheirInstant) {
  // Created in one order and enabled in another below, to show that creation decides. The 10 ms
  // timer counts as short: it gets no runs at 10 or 20, because no run reports a change and the
  // heartbeat sleeps after 0.
  Timer first(service, 1), sampling(service, 100), second(service, 10);
  std::vector<std::string> order;
  first.onTimeout([&] { order.push_back("first@" + std::to_string(service.now())); });
  sampling.onTimeout([&] { order.push_back("sampling@" + std::to_string(service.now())); });
  second.onTimeout([&] { order.push_back("second@" + std::to_string(service.now())); });
  sampling.setEnabled(true);
  second.setEnabled(true);
  first.setEnabled(true);
  service.advance(100);
  EXPECT_EQ(order, (std::vector<std::string>{"first@0", "second@0", "sampling@100", "first@100",
                                             "second@100"}));
}

TEST_F(VirtualTimers, AShortTimerRunsAtMostOncePerBeatHoweverManyEventsComeIn) {
  Timer slide(service, 1), mouse(service, 100);
  std::vector<qint64> slideTimes;
  slide.onTimeout([&] {
    slideTimes.push_back(service.now());
    // Every run reports a change, so a beat at 32 is due whatever the pointer does. Extra runs
    // between 16 and 32 could only come from the guarded handlers.
    platform::ShortTimerInputs::note();
  });
  slide.setEnabled(true);
  service.advance(16);
  for (int move = 0; move < 5; ++move) {
    guard.run([] {});  // pointer moves in the same beat, each running a handler
    // Five moves of 3 ms lead from 16 to 31, all short of the next beat.
    service.advance(3);
  }
  service.advance(1);  // to 32
  EXPECT_EQ(slideTimes, (std::vector<qint64>{0, 16, 32}));
}

TEST_F(VirtualTimers, AHandlerRanOutsideTheTimersAsksForOnePass) {
  Timer refresh(service, 1);
  // The run at 0 reports a change and so earns one at 16, which reports none. That makes two by
  // 100 ms.
  changeFor(refresh, 1);
  refresh.setEnabled(true);
  service.advance(100);
  EXPECT_EQ(runsOf(refresh), 2) << "its first run changed something: once more on the beat";
  // An empty handler is enough, since the guard cannot tell whether it changed anything.
  guard.run([] {});
  EXPECT_EQ(runsOf(refresh), 2) << "a pass waits for the loop";
  // Runs the waiting pass without moving the clock.
  service.advance(0);
  EXPECT_EQ(runsOf(refresh), 3);
  service.advance(1000);
  EXPECT_EQ(runsOf(refresh), 3);
  refresh.setEnabled(false);
  // Asks for a pass while the timer is off; the pass must skip it.
  guard.run([] {});
  service.advance(100);
  EXPECT_EQ(runsOf(refresh), 3) << "a stopped timer does not run";
}

TEST_F(VirtualTimers, SteadyHeartbeatAlsoPollsWhereTheQuietOneSleeps) {
  service.setHeartbeat(TimerService::Heartbeat::Steady);
  Timer refresh(service, 1);
  std::vector<qint64> times;
  record(refresh, times);
  refresh.setEnabled(true);
  service.advance(64);
  service.setHeartbeat(TimerService::Heartbeat::OnChange);
  service.advance(64);
  // The handler reports no change, so the beats after 0 come from the steady setting alone. Back
  // on OnChange at 64, the beats from 80 to 128 stay away.
  EXPECT_EQ(times, (std::vector<qint64>{0, 16, 32, 48, 64}));
}

TEST_F(VirtualTimers, FireInDueOrderAndTiesInCreationOrder) {
  // The slow timer is created first but enabled second, so its lead at 100 and 200 comes from
  // creation order.
  Timer slow(service, 100), fast(service, 50);
  std::vector<std::string> order;
  slow.onTimeout([&] { order.push_back("slow@" + std::to_string(service.now())); });
  fast.onTimeout([&] { order.push_back("fast@" + std::to_string(service.now())); });
  fast.setEnabled(true);
  slow.setEnabled(true);
  service.advance(200);
  EXPECT_EQ(order, (std::vector<std::string>{"fast@50", "slow@100", "fast@100", "fast@150",
                                             "slow@200", "fast@200"}));
}

TEST_F(VirtualTimers, EnablingARunningTimerKeepsItsCountdown) {
  Timer popup(service, 1800);
  std::vector<qint64> times;
  record(popup, times);
  popup.setEnabled(true);
  service.advance(1000);
  popup.setEnabled(true);  // a second request 1 s later
  // Ends at 1900. A countdown restarted by the second request would be due at 2800 and times would
  // still be empty.
  service.advance(900);
  EXPECT_EQ(times, std::vector<qint64>{1800});

  // Stopped and started again, it counts anew; stopping a stopped timer changes nothing.
  popup.setEnabled(false);
  popup.setEnabled(false);
  EXPECT_FALSE(popup.isEnabled());
  popup.setEnabled(true);  // at 1900
  service.advance(1800);
  EXPECT_EQ(times, (std::vector<qint64>{1800, 3700}));
}

TEST_F(VirtualTimers, HandlersMayStopStartAndDestroyTimers) {
  // Held by pointer so that its own handler can destroy it in the middle of a run.
  auto doomed = std::make_unique<Timer>(service, 16);
  Timer once(service, 100), starter(service, 300), started(service, 100);
  std::vector<qint64> onceTimes, startedTimes;
  once.onTimeout([&] {
    onceTimes.push_back(service.now());
    once.setEnabled(false);
  });
  starter.onTimeout([&] {
    started.setEnabled(true);  // counts from 300
    starter.setEnabled(false);
  });
  record(started, startedTimes);
  int doomedRuns = 0;
  doomed->onTimeout([&] {
    ++doomedRuns;
    // Destroys the timer while the service is still firing it, so the service may not touch it
    // once the handler returns. The count is raised first because nothing may follow this line.
    doomed.reset();  // a handler destroying its own timer, as closing a form would
  });
  for (Timer* t : {&once, &starter}) t->setEnabled(true);
  doomed->setEnabled(true);
  service.advance(600);
  EXPECT_EQ(onceTimes, std::vector<qint64>{100});
  EXPECT_EQ(startedTimes, (std::vector<qint64>{400, 500, 600}));
  EXPECT_EQ(doomedRuns, 1);
  EXPECT_EQ(doomed, nullptr);
}

TEST_F(VirtualTimers, OtherTimersKeepFiringWhileAHandlerHoldsAModalBox) {
  Timer sampling(service, 100), refresh(service, 1);
  std::vector<qint64> samplingTimes, refreshTimes;
  sampling.onTimeout([&] {
    samplingTimes.push_back(service.now());
    // Throws at each tick, yet only the first failure may open a box.
    throw std::runtime_error("bad key");
  });
  refresh.onTimeout([&] {
    refreshTimes.push_back(service.now());
    platform::ShortTimerInputs::note();  // keeps the heartbeat going
  });
  sampling.setEnabled(true);
  refresh.setEnabled(true);

  // Must be set up before the clock moves: the box opens inside advance(100) below, which does not
  // return until the box is answered.
  support::ModalAnswer answer = support::AnswerModal([&](QWidget* modal) {
    // Inside the box opened at 100 ms: time goes on, and the failing tick keeps failing
    // without a second box.
    service.advance(250);
    qobject_cast<platform::ErrorBox*>(modal)->okButton()->click();
  });
  // Asks for 100 ms but returns with the clock at 350, because the nested advance added 250 while
  // the box was open. The outer call must not turn time back.
  service.advance(100);
  EXPECT_TRUE(answer.answered());
  EXPECT_EQ(samplingTimes, (std::vector<qint64>{100, 200, 300}));
  // The beats go on inside the box up to 336; the next, 352, lies past 350.
  EXPECT_EQ(refreshTimes, every(0, 16, 336));
  EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("bad key.")});
  EXPECT_EQ(service.now(), 350);
}

TEST_F(VirtualTimers, AFailingTimerIsQuietUntilSwitchedOffAndOnAgain) {
  Timer sampling(service, 100);
  sampling.onTimeout([] { throw std::runtime_error("bad key"); });
  for (int run = 1; run <= 2; ++run) {
    sampling.setEnabled(true);
    EXPECT_TRUE(support::AcceptErrorBox([&] { service.advance(100); }).shown) << run;
    // Five more failing ticks, none of which may show a box.
    EXPECT_FALSE(support::AcceptErrorBox([&] { service.advance(500); }).shown) << run;
    // Switching off ends the silence, so the second round must show a box again.
    sampling.setEnabled(false);
  }
  EXPECT_EQ(boxes.count(), 2);
}

TEST_F(VirtualTimers, ATimerOutlivingItsServiceStaysQuiet) {
  auto g = std::make_unique<ErrorGuard>(QStringLiteral("t"));
  auto s = std::make_unique<TimerService>(TimerService::Clock::Virtual, *g);
  Timer orphan(*s, 100);
  orphan.setEnabled(true);
  // Destroys the service while the timer is enabled. The calls after it must work on the timer
  // alone, and isEnabled still reports what was last set.
  s.reset();
  orphan.setEnabled(false);
  orphan.setEnabled(true);
  EXPECT_TRUE(orphan.isEnabled());
}

TEST(RealTimers, FireFromTheEventLoopAndStopWhenDisabled) {
  ErrorGuard guard(QStringLiteral("t"));
  TimerService service(TimerService::Clock::Real, guard);
  Timer fast(service, 1), slow(service, 40);
  int fastRuns = 0, slowRuns = 0;
  fast.onTimeout([&] { ++fastRuns; });
  slow.onTimeout([&] {
    // Stops itself from its own handler, so the count stays at exactly 2 even if the loop below
    // goes on for the fast timer.
    if (++slowRuns == 2) slow.setEnabled(false);
  });
  fast.setEnabled(true);
  slow.setEnabled(true);
  // Turns a timer that does not fire into a failed check after ten seconds instead of a hang.
  const QDeadlineTimer deadline(10000);
  while ((slowRuns < 2 || fastRuns < 3) && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  EXPECT_EQ(slowRuns, 2);
  // A lower bound only, since real time does not fix how many runs fit in.
  EXPECT_GE(fastRuns, 3);
  // Disabled, it fires no more.
  fast.setEnabled(false);
  // Taken after disabling, so any later run would show as a difference.
  const int before = fastRuns;
  QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(fastRuns, before);
}

}  // namespace
