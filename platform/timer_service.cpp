#include "platform/timer_service.h"

#include <algorithm>
#include <limits>

#include "platform/error_guard.h"
#include "platform/timer.h"

namespace platform {

namespace {

qint64 periodOf(int interval) {
  return std::max(interval, TimerService::kResolutionMs);
}

}  // namespace

TimerService::TimerService(Clock clock, ErrorGuard& guard) : clock_(clock), guard_(guard) {
  realClock_.start();
  wakeUp_.setSingleShot(true);
  wakeUp_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&wakeUp_, &QTimer::timeout, this, [this] { fireDue(); });
}

TimerService::~TimerService() {
  for (Timer* timer : timers_) timer->service_ = nullptr;
}

qint64 TimerService::now() const {
  return clock_ == Clock::Virtual ? virtualNow_ : realClock_.elapsed();
}

void TimerService::add(Timer* timer) {
  timers_.push_back(timer);
}

void TimerService::remove(Timer* timer) {
  std::erase(timers_, timer);
  if (timer->enabled_) rearm();
}

void TimerService::schedule(Timer* timer) {
  const qint64 t = now();
  if (timer->interval_ < kResolutionMs)
    timer->due_ = (t / kResolutionMs + 1) * kResolutionMs;  // the next beat of the shared grid
  else
    timer->due_ = t + timer->interval_;
  rearm();
}

void TimerService::unschedule(Timer* /*timer*/) {
  rearm();
}

Timer* TimerService::earliestDue(qint64 limit) const {
  Timer* earliest = nullptr;
  for (Timer* timer : timers_) {
    if (timer->enabled_ && timer->due_ <= limit && (!earliest || timer->due_ < earliest->due_))
      earliest = timer;
  }
  return earliest;
}

void TimerService::fire(Timer* timer, qint64 at) {
  // The next due time is set before the handler runs: a handler may open a modal dialog,
  // whose loop must see a consistent schedule, or may re-enable or destroy this timer.
  const qint64 period = periodOf(timer->interval_);
  qint64 next = timer->due_ + period;
  if (next <= at) next += ((at - next) / period + 1) * period;  // late: skip, never burst
  timer->due_ = next;
  rearm();
  const std::shared_ptr<Timer::Handler> handler = timer->handler_;  // outlives the timer
  if (handler) guard_.runPeriodic(handler->failing, handler->run);
}

void TimerService::advance(qint64 ms) {
  if (clock_ != Clock::Virtual) return;
  const qint64 target = virtualNow_ + ms;
  while (Timer* timer = earliestDue(target)) {
    // A handler may itself advance time (from inside a modal dialog): never go back.
    virtualNow_ = std::max(virtualNow_, timer->due_);
    fire(timer, virtualNow_);
  }
  virtualNow_ = std::max(virtualNow_, target);
}

void TimerService::fireDue() {
  // Only what was due at this wake-up fires; each timer at most once, so a slow handler
  // cannot keep the loop from other events.
  const qint64 at = now();
  while (Timer* timer = earliestDue(at)) fire(timer, at);
  rearm();
}

void TimerService::rearm() {
  if (clock_ != Clock::Real) return;
  const Timer* earliest = earliestDue(std::numeric_limits<qint64>::max());
  if (!earliest) {
    wakeUp_.stop();
    return;
  }
  // Restarting a Qt timer registers it with the event loop anew; a wake-up already set for
  // this moment stays as it is.
  if (wakeUp_.isActive() && armedFor_ == earliest->due_) return;
  armedFor_ = earliest->due_;
  wakeUp_.start(static_cast<int>(std::max<qint64>(0, earliest->due_ - now())));
}

}  // namespace platform
