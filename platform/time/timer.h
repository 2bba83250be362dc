#pragma once
// Timer is a millisecond timer in the manner the program's windows expect: enabling a
// running timer leaves its countdown untouched, disabling a stopped one does nothing, and its
// handler runs through the error guard as a periodic source. A timer that is switched on
// starts clean: a failure of its previous run of ticks does not keep the next run quiet.
// It is a handle: its countdown lives in the TimerService that runs it.

#include <QObject>
#include <functional>
#include <memory>

#include "platform/time/timer_service.h"

namespace platform {

class Timer : public QObject {
 public:
  // The timer starts stopped. Intervals below TimerService::kResolutionMs fire at it. A timer
  // may outlive its service; it then never fires again.
  Timer(TimerService& service, int intervalMs, QObject* parent = nullptr);
  ~Timer() override;

  void onTimeout(std::function<void()> handler);
  void setEnabled(bool enabled);
  bool isEnabled() const { return countdown_->enabled; }
  int interval() const { return countdown_->intervalMs; }

 private:
  std::shared_ptr<TimerService::Countdown> countdown_;
};

}  // namespace platform
