#include "platform/desktop/screen_area.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace platform {

namespace {

int StartInside(int start, int length, int areaStart, int areaLength) {
  // The far edge first, then the near one: the near one wins when the window is too large.
  return std::max(std::min(start, areaStart + areaLength - length), areaStart);
}

// How far the point lies outside the rectangle, in the sum of both axes.
int DistanceOutside(QPoint point, QRect rect) {
  const int dx = std::max({rect.left() - point.x(), 0, point.x() - rect.right()});
  const int dy = std::max({rect.top() - point.y(), 0, point.y() - rect.bottom()});
  return dx + dy;
}

}  // namespace

QRect AvailableArea(QRect window) {
  const QScreen* nearest = nullptr;
  int nearestDistance = 0;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const int distance = DistanceOutside(window.topLeft(), screen->geometry());
    if (!nearest || distance < nearestDistance) {
      nearest = screen;
      nearestDistance = distance;
    }
  }
  return nearest ? nearest->availableGeometry() : QRect();
}

QPoint PlaceInside(QRect window, QRect area) {
  if (area.isEmpty()) return window.topLeft();
  return {StartInside(window.x(), window.width(), area.x(), area.width()),
          StartInside(window.y(), window.height(), area.y(), area.height())};
}

}  // namespace platform
