#pragma once
// TimerService runs every Timer of the program on one clock: real time through a single Qt
// timer, or virtual time that tests advance by exact amounts.
//
// Timers below 16 ms (the "1 ms" timers) do not poll. They run together, each enabled one in
// creation order, in a pass: once after every event that ran a handler (input, a longer
// timer, a dialog that closed), before the loop sleeps, and then on a 16 ms heartbeat for as
// long as the last pass changed something they read (ShortTimerInputs). Everything they read
// changes only in a handler or in a pass of their own, so a pass after one that changed none
// of it would only write again what is already there: the program shows what polling every
// 16 ms shows, and sleeps at rest.
// There is at most one pass per 16 ms beat of the grid (an event in a beat that had its pass
// leaves the next to the next beat), so a slide keeps its pace however many events come in.

//
// The service keeps each timer's countdown (interval, whether it is on, when it is due, its
// handler); a Timer is the handle a window holds, and this file knows nothing of it.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class ErrorGuard;

class TimerService : public QObject {
 public:
  enum class Clock { Real, Virtual };
  // OnChange beats only while the last pass changed an input of the short timers. Steady
  // (virtual clock only, for tests) also runs the short timers on every beat that OnChange
  // sleeps through, as polling would, without letting those runs touch the schedule: the two
  // must show the same.
  enum class Heartbeat { OnChange, Steady };
  static constexpr int kResolutionMs = 16;

  TimerService(Clock clock, ErrorGuard& guard);
  ~TimerService() override;

  Clock clock() const { return clock_; }
  ErrorGuard& guard() { return guard_; }
  void setHeartbeat(Heartbeat heartbeat);

  // Milliseconds since the service started, on its clock.
  qint64 now() const;

  // Virtual clock only: moves time forward by ms, firing every timer that falls due on the
  // way, earliest first, each at its own due time, and the pass of the short timers that an
  // event asked for before time moves on. Handlers may open modal dialogs.
  void advance(qint64 ms);

 private:
  // What a Timer asks of the service, through the countdown it was given.
  friend class Timer;
  // Shared with a firing under way, which may outlive the timer when the handler destroys it.
  struct Handler {
    std::function<void()> run;
    bool failing = false;  // shown an error and not run cleanly since
  };
  // Shared with its Timer, which may outlive the service.
  struct Countdown {
    int intervalMs;
    TimerService* service;  // null once the service is gone
    bool enabled = false;
    qint64 due = 0;  // a longer timer's next due time
    std::shared_ptr<Handler> handler;
  };
  std::shared_ptr<Countdown> add(int intervalMs);  // a new timer, stopped
  void remove(const Countdown* countdown);
  void schedule(Countdown& countdown);  // was enabled: set its first due time
  void unschedule();                    // one was disabled
  void fireDue();                       // fires what is due now, then re-arms the wake-up
  void rearm();
  Countdown* earliestDue(qint64 limit) const;  // of the longer timers; ties: the first created
  void fire(Countdown& countdown, qint64 at);
  void wantPass();  // a handler ran: the short timers run before the loop sleeps
  enum class Pass { Scheduled, Polled };
  // Runs the enabled short timers once; a scheduled pass then sets the heartbeat.
  void runPass(Pass pass = Pass::Scheduled);
  bool runShortTimers();  // whether any was enabled

  Clock clock_;
  ErrorGuard& guard_;
  Heartbeat heartbeat_ = Heartbeat::OnChange;
  QElapsedTimer realClock_;
  qint64 virtualNow_ = 0;
  QTimer wakeUp_;
  qint64 armedFor_ = 0;                             // the due time wakeUp_ was last started for
  std::vector<std::shared_ptr<Countdown>> timers_;  // in creation order; ties fire in it
  bool passWanted_ = false;
  bool passPosted_ = false;     // real clock: a queued call will run the wanted pass
  std::optional<qint64> beat_;  // the next heartbeat, on the 16 ms grid from the start
  qint64 lastPassBeat_ = -1;    // the beat of the grid of the last scheduled pass
};

}  // namespace platform
