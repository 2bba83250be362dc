#pragma once
// Whether a control is in sight in its window: shown, and some of it inside the window's client
// area and not cut off by a mask (a form cuts off what lies beyond the original's client edge,
// platform/desktop/client_edge.h). The one rule for what the user can see of a control: Ctrl+C
// and a screen reader's "showing" both go by it. It does not look at other windows above this
// one.

#include <QWidget>

namespace platform {

bool InSight(const QWidget* control);

}  // namespace platform
