#include "platform/reader/in_sight.h"

#include <QRegion>

namespace platform {

bool InSight(const QWidget* control) {
  const QWidget* window = control->window();
  if (control == window) return true;
  if (!control->isVisibleTo(window)) return false;
  QRegion seen(QRect(control->mapTo(window, QPoint(0, 0)), control->size()));
  for (const QWidget* widget = control; widget != window; widget = widget->parentWidget()) {
    if (!widget->mask().isEmpty())
      seen &= widget->mask().translated(widget->mapTo(window, QPoint(0, 0)));
  }
  return seen.intersects(window->rect());
}

}  // namespace platform
