#include "platform/widgets/cursor_blink.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QStyleHints>

#include "platform/reader/in_sight.h"

namespace platform {

namespace {

// Watches the window of the focus widget, whose width decides whether the field is seen.
class BlinkWatch : public QObject {
 public:
  explicit BlinkWatch(QObject* parent)
      : QObject(parent), flashTime_(QGuiApplication::styleHints()->cursorFlashTime()) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
      if (window_) window_->removeEventFilter(this);
      focus_ = now;
      window_ = now ? now->window() : nullptr;
      if (window_) window_->installEventFilter(this);
      update();
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The window cuts its controls at its new edge once the filter has let the event through.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
      QMetaObject::invokeMethod(this, &BlinkWatch::update, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
  }

 private:
  void update() {
    QStyleHints* hints = QGuiApplication::styleHints();
    const int wanted = focus_ && !InSight(focus_) ? 0 : flashTime_;
    if (hints->cursorFlashTime() != wanted) hints->setCursorFlashTime(wanted);
  }

  const int flashTime_;
  QPointer<QWidget> focus_;
  QPointer<QWidget> window_;
};

}  // namespace

void BlinkOnlyInSight() {
  new BlinkWatch(qApp);
}

}  // namespace platform
