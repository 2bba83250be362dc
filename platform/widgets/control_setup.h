#pragma once
// The two steps every control of platform/ takes when it is made: its name and place, and
// whether it keeps pointer moves from its form; and the base of the controls that let the
// moves through while disabled. Shared by controls and combo_box.

#include <QEvent>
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

// A label, frame or speed button keeps pointer moves while enabled and lets them through to
// its form while disabled, as the bare client area does.
template <typename QtControl>
class PassesMovesWhileDisabled : public QtControl {
 public:
  using QtControl::QtControl;

 protected:
  void changeEvent(QEvent* event) override {
    QtControl::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) KeepMouseMoves(this, this->isEnabled());
  }
};

inline void PlaceControl(QWidget* widget, const QString& name, QRect geometry) {
  widget->setObjectName(name);
  widget->setGeometry(geometry);
}

}  // namespace platform
