#include "platform/time/timer_service.h"

#include <algorithm>
#include <limits>

#include "platform/guard/error_guard.h"
#include "platform/time/short_timer_inputs.h"

namespace platform {

namespace {

bool IsShort(int intervalMs) {
  return intervalMs < TimerService::kResolutionMs;
}

// The first beat of the 16 ms grid after t.
qint64 BeatAfter(qint64 t) {
  return (t / TimerService::kResolutionMs + 1) * TimerService::kResolutionMs;
}

}  // namespace

TimerService::TimerService(Clock clock, ErrorGuard& guard) : clock_(clock), guard_(guard) {
  realClock_.start();
  wakeUp_.setSingleShot(true);
  wakeUp_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&wakeUp_, &QTimer::timeout, this, [this] { fireDue(); });
  QObject::connect(&guard_, &ErrorGuard::handling, this, [this] { wantPass(); });
}

TimerService::~TimerService() {
  for (const std::shared_ptr<Countdown>& timer : timers_) timer->service = nullptr;
}

void TimerService::setHeartbeat(Heartbeat heartbeat) {
  heartbeat_ = heartbeat;
}

qint64 TimerService::now() const {
  return clock_ == Clock::Virtual ? virtualNow_ : realClock_.elapsed();
}

std::shared_ptr<TimerService::Countdown> TimerService::add(int intervalMs) {
  timers_.push_back(std::make_shared<Countdown>(Countdown{
      .intervalMs = intervalMs, .service = this, .enabled = false, .due = 0, .handler = {}}));
  return timers_.back();
}

void TimerService::remove(const Countdown* countdown) {
  const bool wasEnabled = countdown->enabled;
  std::erase_if(timers_, [countdown](const auto& timer) { return timer.get() == countdown; });
  if (wasEnabled) rearm();
}

void TimerService::schedule(Countdown& countdown) {
  if (IsShort(countdown.intervalMs)) {
    wantPass();
    return;
  }
  countdown.due = now() + countdown.intervalMs;
  rearm();
}

void TimerService::unschedule() {
  rearm();
}

TimerService::Countdown* TimerService::earliestDue(qint64 limit) const {
  Countdown* earliest = nullptr;
  for (const std::shared_ptr<Countdown>& timer : timers_) {
    if (timer->enabled && !IsShort(timer->intervalMs) && timer->due <= limit &&
        (!earliest || timer->due < earliest->due))
      earliest = timer.get();
  }
  return earliest;
}

void TimerService::fire(Countdown& countdown, qint64 at) {
  // The next due time is set before the handler runs: a handler may open a modal dialog,
  // whose loop must see a consistent schedule, or may re-enable or destroy this timer.
  const qint64 period = countdown.intervalMs;
  qint64 next = countdown.due + period;
  if (next <= at) next += ((at - next) / period + 1) * period;  // late: skip, never burst
  countdown.due = next;
  rearm();
  const std::shared_ptr<Handler> handler = countdown.handler;  // outlives the timer
  wantPass();  // in the loop of a dialog the handler may open
  if (handler) guard_.runPeriodic(handler->failing, handler->run);
  passWanted_ = true;  // the caller runs the pass once the due timers have fired
}

void TimerService::wantPass() {
  passWanted_ = true;
  if (clock_ != Clock::Real || passPosted_) return;
  // A queued call runs before the loop sleeps, in whichever loop (a dialog's too) is running.
  passPosted_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        passPosted_ = false;
        if (passWanted_) runPass();
      },
      Qt::QueuedConnection);
}

void TimerService::runPass(Pass pass) {
  const qint64 beat = now() / kResolutionMs;
  if (pass == Pass::Polled) {
    runShortTimers();
    return;
  }
  passWanted_ = false;
  if (beat == lastPassBeat_) {
    // One pass per beat, as polling would have it: a slide keeps its pace however many
    // events come in, and the order of the short timers holds.
    beat_ = BeatAfter(now());
    rearm();
    return;
  }
  lastPassBeat_ = beat;
  // While a handler of this pass holds a dialog open, the timers after it have not run: the
  // heartbeat goes on in the dialog's loop until the pass is done.
  beat_ = BeatAfter(now());
  rearm();
  const std::uint64_t inputsBefore = ShortTimerInputs::count();
  if (runShortTimers() && ShortTimerInputs::count() != inputsBefore)
    beat_ = BeatAfter(now());
  else
    beat_.reset();
  rearm();
}

bool TimerService::runShortTimers() {
  bool anyEnabled = false;
  // By index: a handler may create or destroy timers, and then the list moves under it.
  for (std::size_t i = 0; i < timers_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    const Countdown& timer = *timers_[i];
    if (!timer.enabled || !IsShort(timer.intervalMs)) continue;
    anyEnabled = true;
    const std::shared_ptr<Handler> handler = timer.handler;  // outlives the timer
    if (handler) guard_.runPeriodic(handler->failing, handler->run);
  }
  return anyEnabled;
}

void TimerService::advance(qint64 ms) {
  if (clock_ != Clock::Virtual) return;
  const qint64 target = virtualNow_ + ms;
  for (;;) {
    Countdown* timer = earliestDue(target);
    // The beat that polling would add where the heartbeat sleeps.
    const bool polled = !beat_ && heartbeat_ == Heartbeat::Steady;
    const std::optional<qint64> beat = polled ? BeatAfter(virtualNow_) : beat_;
    // At one instant the longer timers fire first, then the short timers run once.
    const bool beatFirst = beat && *beat <= target && (!timer || *beat < timer->due);
    const qint64 next = beatFirst ? *beat : timer ? timer->due : target + 1;
    if (passWanted_ && next > virtualNow_) {
      runPass();  // before time moves on
    } else if (beatFirst) {
      virtualNow_ = std::max(virtualNow_, *beat);
      runPass(polled ? Pass::Polled : Pass::Scheduled);
    } else if (timer) {
      // A handler may itself advance time (from inside a modal dialog): never go back.
      virtualNow_ = std::max(virtualNow_, timer->due);
      fire(*timer, virtualNow_);
    } else {
      break;
    }
  }
  virtualNow_ = std::max(virtualNow_, target);
}

void TimerService::fireDue() {
  // Only what was due at this wake-up fires; each timer at most once, so a slow handler
  // cannot keep the loop from other events.
  const qint64 at = now();
  while (Countdown* timer = earliestDue(at)) fire(*timer, at);
  if (passWanted_ || (beat_ && *beat_ <= at)) runPass();
  rearm();
}

void TimerService::rearm() {
  if (clock_ != Clock::Real) return;
  const Countdown* earliest = earliestDue(std::numeric_limits<qint64>::max());
  std::optional<qint64> due = beat_;
  if (earliest && (!due || earliest->due < *due)) due = earliest->due;
  if (!due) {
    wakeUp_.stop();
    return;
  }
  // Restarting a Qt timer registers it with the event loop anew; a wake-up already set for
  // this moment stays as it is.
  if (wakeUp_.isActive() && armedFor_ == *due) return;
  armedFor_ = *due;
  wakeUp_.start(static_cast<int>(std::max<qint64>(0, *due - now())));
}

}  // namespace platform
