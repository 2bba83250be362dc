#pragma once
// Timer is a millisecond timer in the manner the program's windows expect: enabling a
// running timer leaves its countdown untouched, disabling a stopped one does nothing, and its
// handler runs through the error guard as a periodic source. A timer that is switched on
// starts clean: a failure of its previous run of ticks does not keep the next run quiet.

#include <QObject>
#include <functional>
#include <memory>

namespace platform {

class TimerService;

class Timer : public QObject {
 public:
  // The timer starts stopped. Intervals below TimerService::kResolutionMs fire at it. A timer
  // may outlive its service; it then never fires again.
  Timer(TimerService& service, int intervalMs, QObject* parent = nullptr);
  ~Timer() override;

  void onTimeout(std::function<void()> handler);
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  int interval() const { return interval_; }

 private:
  friend class TimerService;
  TimerService* service_;  // null once the service is gone
  int interval_;
  bool enabled_ = false;
  qint64 due_ = 0;  // a longer timer's next due time
  // Shared with a firing under way, which may outlive the timer when the handler destroys it.
  struct Handler {
    std::function<void()> run;
    bool failing = false;  // shown an error and not run cleanly since
  };
  std::shared_ptr<Handler> handler_;
};

}  // namespace platform
