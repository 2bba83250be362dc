#pragma once
// Connects a button's click to a handler of its window through the error guard. It exists
// because clicked() carries a checked flag that no handler of ours uses.

#include <QAbstractButton>

#include "platform/error_guard.h"

namespace platform {

template <typename Window>
void ConnectClick(ErrorGuard& guard, QAbstractButton* button, Window* window,
                  void (Window::*handler)()) {
  guard.connect(button, &QAbstractButton::clicked, window,
                [window, handler](bool) { (window->*handler)(); });
}

}  // namespace platform
