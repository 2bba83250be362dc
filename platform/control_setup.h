#pragma once
// The two steps every control of platform/ takes when it is made: its name and place, and
// whether it keeps pointer moves from its form. Shared by controls.cpp and combo_box.cpp.

#include <QRect>
#include <QString>
#include <QWidget>

namespace platform {

// Mouse moves that a widget keeps do not reach its form; the others pass through to it.
// Tracking is on so that Qt hands every move to the widget, which then decides: a disabled
// widget's event() refuses it and Qt propagates it up, unless propagation is switched off.
inline void KeepMouseMoves(QWidget* widget, bool keep) {
  widget->setMouseTracking(true);
  widget->setAttribute(Qt::WA_NoMousePropagation, keep);
}

inline void PlaceControl(QWidget* widget, const QString& name, QRect geometry) {
  widget->setObjectName(name);
  widget->setGeometry(geometry);
}

}  // namespace platform
