#include "platform/time/timer.h"

namespace platform {

Timer::Timer(TimerService& service, int intervalMs, QObject* parent)
    : QObject(parent), countdown_(service.add(intervalMs)) {}

Timer::~Timer() {
  if (countdown_->service) countdown_->service->remove(countdown_.get());
}

void Timer::onTimeout(std::function<void()> handler) {
  countdown_->handler =
      std::make_shared<TimerService::Handler>(TimerService::Handler{.run = std::move(handler)});
}

void Timer::setEnabled(bool enabled) {
  TimerService::Countdown& countdown = *countdown_;
  if (enabled == countdown.enabled) return;
  countdown.enabled = enabled;
  if (enabled && countdown.handler) countdown.handler->failing = false;
  if (!countdown.service) return;
  if (enabled)
    countdown.service->schedule(countdown);
  else
    countdown.service->unschedule();
}

}  // namespace platform
