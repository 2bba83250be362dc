#include "platform/time/timer.h"

#include "platform/time/timer_service.h"

namespace platform {

Timer::Timer(TimerService& service, int intervalMs, QObject* parent)
    : QObject(parent), service_(&service), interval_(intervalMs) {
  service_->add(this);
}

Timer::~Timer() {
  if (service_) service_->remove(this);
}

void Timer::onTimeout(std::function<void()> handler) {
  handler_ = std::make_shared<Handler>(Handler{.run = std::move(handler)});
}

void Timer::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled_ && handler_) handler_->failing = false;
  if (!service_) return;
  if (enabled_)
    service_->schedule(this);
  else
    service_->unschedule(this);
}

}  // namespace platform
