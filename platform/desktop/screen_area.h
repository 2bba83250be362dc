#pragma once
// These functions find where a window may stand: the part of the screen that panels and docks
// leave free, and the place nearest to a wished one that keeps the whole window inside it.
// They do not move any window.

#include <QPoint>
#include <QRect>

namespace platform {

// The available area of the screen under the window's top-left corner, where its title bar
// starts, or of the screen nearest to it; empty when there is no screen.
QRect AvailableArea(QRect window);

// The top-left nearest to the window's that keeps it inside the area, moved along each axis
// just enough. A window larger than the area along an axis starts at the area's start there,
// so that its title bar and left edge stay in reach. An empty area moves nothing.
QPoint PlaceInside(QRect window, QRect area);

}  // namespace platform
