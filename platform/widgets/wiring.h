#pragma once
// Wiring is the one way a window connects its event sources to its handlers: button clicks,
// the signals of its controls (field edits, list choices, menus), keys and timers. Whatever the
// source, the handler runs through the error guard, so what it throws is shown in the error
// box and never crosses Qt's event loop, and the guard's handling() gives the 1 ms timers
// their pass after it. It does not decide what a handler does or when a timer runs.
//
// A press or a text set through the accessibility bus arrives as a click or an edit of the
// control, so it takes the same road.

#include <QAbstractButton>
#include <QKeySequence>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "platform/guard/error_guard.h"
#include "platform/time/timer.h"
#include "platform/widgets/shortcuts.h"

namespace platform {

template <typename Window>
class Wiring {
 public:
  Wiring(ErrorGuard& guard, Window* window) : guard_(guard), window_(window) {}

  // The button's click runs handler. Keys, if any, click the button: the same handler, and
  // none while the button is disabled. A screen reader is told them.
  void onClick(QAbstractButton* button, void (Window::*handler)(),
               std::initializer_list<QKeySequence> keys = {}) {
    on(button, &QAbstractButton::clicked,
       [window = window_, handler](bool) { (window->*handler)(); });
    if (keys.size() > 0) ClickOnKeys(button, keys);
  }

  // A signal of a control runs handler, a member function of the window or a function, with
  // the signal's arguments.
  template <typename Sender, typename Signal, typename Handler>
  void on(Sender* sender, Signal signal, Handler handler) {
    QObject::connect(sender, signal, window_,
                     [&guard = guard_, window = window_, handler](auto&&... args) {
                       Run(guard, window, handler, args...);
                     });
  }

  // Keys of the window that run handler rather than click a button (Esc closing a window).
  template <typename Handler>
  void onKeys(std::initializer_list<QKeySequence> keys, Handler handler) {
    AddShortcuts(window_, keys,
                 [&guard = guard_, window = window_, handler] { Run(guard, window, handler); });
  }

  // The timer's ticks run handler. The timer service runs it through the guard as a periodic
  // source: once it has shown an error it shows none until it has run cleanly.
  void onTimer(Timer* timer, void (Window::*handler)()) {
    timer->onTimeout([window = window_, handler] { (window->*handler)(); });
  }

  // The window's creation handler, which runs once, as the last step of its constructor.
  template <typename Handler>
  void runNow(Handler handler) {
    Run(guard_, window_, handler);
  }

 private:
  // The connections outlive this object (it is a helper of the window's constructor): they
  // hold the guard and the window, never the Wiring.
  template <typename Handler, typename... Args>
  static void Run(ErrorGuard& guard, Window* window, const Handler& handler, Args&&... args) {
    guard.run([&] {
      if constexpr (std::is_member_function_pointer_v<Handler>)
        (window->*handler)(std::forward<Args>(args)...);
      else
        handler(std::forward<Args>(args)...);
    });
  }

  ErrorGuard& guard_;
  Window* window_;
};

}  // namespace platform
