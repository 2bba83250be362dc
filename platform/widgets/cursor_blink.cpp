#include "platform/widgets/cursor_blink.h"

#include <QApplication>
#include <QEvent>
#include <QStyleHints>

#include "platform/reader/in_sight.h"

namespace platform {

BlinkOnlyInSight::BlinkOnlyInSight()
    : flashTime_(QGuiApplication::styleHints()->cursorFlashTime()) {
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget* /*old*/, QWidget* now) { follow(now); });
}

BlinkOnlyInSight::~BlinkOnlyInSight() {
  if (window_) window_->removeEventFilter(this);
  QStyleHints* hints = QGuiApplication::styleHints();
  if (hints->cursorFlashTime() != flashTime_) hints->setCursorFlashTime(flashTime_);
}

bool BlinkOnlyInSight::eventFilter(QObject* watched, QEvent* event) {
  // The window cuts its controls at its new edge once the filter has let the event through.
  if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
    QMetaObject::invokeMethod(this, &BlinkOnlyInSight::update, Qt::QueuedConnection);
  return QObject::eventFilter(watched, event);
}

void BlinkOnlyInSight::follow(QWidget* focus) {
  if (window_) window_->removeEventFilter(this);
  focus_ = focus;
  window_ = focus ? focus->window() : nullptr;
  if (window_) window_->installEventFilter(this);
  update();
}

void BlinkOnlyInSight::update() {
  QStyleHints* hints = QGuiApplication::styleHints();
  const int wanted = focus_ && !InSight(focus_) ? 0 : flashTime_;
  if (hints->cursorFlashTime() != wanted) hints->setCursorFlashTime(wanted);
}

}  // namespace platform
