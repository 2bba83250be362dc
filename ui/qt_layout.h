#pragma once
// The designed layout's numbers (ui/layout.h) as Qt's geometry types, for the windows and
// bench/window's face of the main window.

#include <QPoint>
#include <QRect>
#include <QSize>

#include "ui/layout.h"

namespace ui {

inline QPoint QtPoint(layout::Point p) {
  return {p.x, p.y};
}
inline QSize QtSize(layout::Size s) {
  return {s.width, s.height};
}
inline QRect QtRect(layout::Rect r) {
  return {r.left, r.top, r.width, r.height};
}

}  // namespace ui
