#pragma once
// TimerService runs every Timer of the program on one clock: real time through a single Qt
// timer, or virtual time that tests advance by exact amounts. Intervals below 16 ms fire on
// one shared 16 ms heartbeat, so the 1 ms timers cost one wake-up between them.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <vector>

namespace platform {

class ErrorGuard;
class Timer;

class TimerService : public QObject {
 public:
  enum class Clock { Real, Virtual };
  static constexpr int kResolutionMs = 16;

  TimerService(Clock clock, ErrorGuard& guard);
  ~TimerService() override;

  Clock clock() const { return clock_; }
  ErrorGuard& guard() { return guard_; }

  // Milliseconds since the service started, on its clock.
  qint64 now() const;

  // Virtual clock only: moves time forward by ms, firing every timer that falls due on the
  // way, earliest first, each at its own due time. Handlers may open modal dialogs.
  void advance(qint64 ms);

 private:
  friend class Timer;
  void add(Timer* timer);
  void remove(Timer* timer);
  void schedule(Timer* timer);    // timer was enabled: set its first due time
  void unschedule(Timer* timer);  // timer was disabled
  void fireDue();                 // fires what is due now, then re-arms the wake-up
  void rearm();
  Timer* earliestDue(qint64 limit) const;  // ties: the first created
  void fire(Timer* timer, qint64 at);

  Clock clock_;
  ErrorGuard& guard_;
  QElapsedTimer realClock_;
  qint64 virtualNow_ = 0;
  QTimer wakeUp_;
  qint64 armedFor_ = 0;         // the due time wakeUp_ was last started for
  std::vector<Timer*> timers_;  // in creation order; ties fire in this order
};

}  // namespace platform
