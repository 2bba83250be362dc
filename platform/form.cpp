#include "platform/form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWindow>

#include "platform/accessibility.h"
#include "platform/client_edge.h"
#include "platform/short_timer_inputs.h"
#include "platform/style.h"
#include "platform/x11_window.h"

namespace platform {

namespace {

Qt::WindowFlags FlagsFor(Frame frame, bool isMain) {
  // The main form is an ordinary window so that it keeps its task-bar entry.
  Qt::WindowFlags flags = isMain ? Qt::Window : Qt::Tool;
  switch (frame) {
    case Frame::ToolWindow:
      return flags | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    case Frame::ToolWindowWithClose:
      return flags | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    case Frame::None:
      return flags | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
             Qt::WindowStaysOnTopHint;
  }
  return flags;
}

}  // namespace

Form::Form(Frame frame, const QString& caption, QSize clientSize, QPoint position, FormRole role)
    : QWidget(nullptr, FlagsFor(frame, role == FormRole::Main)),
      frame_(frame),
      isMain_(role == FormRole::Main) {
  if (frame == Frame::None) setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowTitle(caption);
  // Every window's controls inherit this font unless their look asks for another.
  setFont(PalatinoFont({.pixelSize = 11}));
  // And every colour, so that a desktop's dark scheme leaves the windows as they were designed.
  setPalette(DesignedPalette());
  setFixedSize(clientSize);
  placeAt(position);
  setMouseTracking(true);
}

QMargins Form::frame() const {
  const QWindow* window = windowHandle();
  return window ? window->frameMargins() : QMargins();
}

int Form::left() const {
  return askedPosition_ ? askedPosition_->x() : geometry().x() - frame().left();
}
int Form::top() const {
  return askedPosition_ ? askedPosition_->y() : geometry().y() - frame().top();
}
int Form::outerWidth() const {
  const QMargins f = frame();
  return width() + f.left() + f.right();
}
int Form::outerHeight() const {
  const QMargins f = frame();
  return height() + f.top() + f.bottom();
}

QRect Form::outerGeometry() const {
  return {left(), top(), outerWidth(), outerHeight()};
}

void Form::setLeft(int left) {
  placeAt(QPoint(left, top()));
}
void Form::setTop(int top) {
  placeAt(QPoint(left(), top));
}

void Form::setOuterWidth(int width) {
  if (askedOuterWidth_ != width) ShortTimerInputs::note();
  askedOuterWidth_ = width;
  applyAskedGeometry();
}

void Form::placeAt(QPoint outerTopLeft) {
  if (!testAttribute(Qt::WA_WState_Created)) {
    // Before the native window exists Qt hands the place to the window manager as the
    // frame's, and the manager puts the frame there.
    move(outerTopLeft);
  }
  if (outerTopLeft != QPoint(left(), top())) ShortTimerInputs::note();
  askedPosition_ = outerTopLeft;
  applyAskedGeometry();
}

// Places the client area inside the frame as far as the frame is known. Once it is known
// the asked place is done with, so that a window the user moved stays where it was put.
void Form::applyAskedGeometry() {
  const QMargins f = frame();
  if (askedOuterWidth_) setFixedWidth(std::max(0, *askedOuterWidth_ - f.left() - f.right()));
  // The outer width was the original's frame's, and its borders took part of it.
  if (askedOuterWidth_ && frame_ != Frame::None) {
    uncoveredBorder_ = UncoveredBorderWidth(f);
    CutControlsAt(*this, clientInSight().width());
  }
  if (!askedPosition_ || !testAttribute(Qt::WA_WState_Created)) return;
  const QPoint client = *askedPosition_ + QPoint(f.left(), f.top());
  if (geometry().topLeft() != client) setGeometry(QRect(client, size()));
  if (!f.isNull()) askedPosition_.reset();
}

bool Form::inView(const QWidget* control) const {
  if (!control->isVisibleTo(this)) return false;
  const QRect area(control->mapTo(this, QPoint(0, 0)), control->size());
  return clientInSight().intersects(area);
}

void Form::showOrRaise() {
  show();
  raise();
  // A frameless pop-up only informs; it must not take the keyboard from the window in use.
  if (frame_ != Frame::None) activateWindow();
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
  // A window manager frames a window before it maps it, so the frame is known by the time the
  // window is exposed; Qt may not move the client area, and then no move event follows.
  if (watched == windowHandle() && event->type() == QEvent::Expose)
    QMetaObject::invokeMethod(this, &Form::applyAskedGeometry, Qt::QueuedConnection);
  return QWidget::eventFilter(watched, event);
}

// Whether a move at `at` reaches the form when no button holds the pointer: inside the
// client area, and over no control that keeps its moves. Qt sends every move to the form
// while any button pressed on it is held; only the left button keeps the pointer.
bool Form::reachesFormUnheld(QPoint at) const {
  if (!clientInSight().contains(at)) return false;
  for (const QWidget* widget = childAt(at); widget != nullptr && widget != this;
       widget = widget->parentWidget()) {
    if (widget->testAttribute(Qt::WA_NoMousePropagation)) return false;
  }
  return true;
}

void Form::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  if (event->button() == Qt::LeftButton && reachesFormUnheld(event->position().toPoint())) {
    keepsPointer_ = true;
  }
}

void Form::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) keepsPointer_ = false;
}

void Form::mouseMoveEvent(QMouseEvent* event) {
  // A release that went elsewhere (the window hidden meanwhile) must not leave it kept.
  if (!event->buttons().testFlag(Qt::LeftButton)) keepsPointer_ = false;
  const QPoint at = event->position().toPoint();
  if (keepsPointer_ || reachesFormUnheld(at)) emit mouseMoved(at.x(), at.y());
}

void Form::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // Qt learns the frame with the move that follows the framing.
  applyAskedGeometry();
}

void Form::showEvent(QShowEvent* event) {
  // The native window exists now and is not yet mapped: the window manager reads these
  // properties when it frames the window.
  writeWindowManagerHints();
  windowHandle()->removeEventFilter(this);
  windowHandle()->installEventFilter(this);
  QWidget::showEvent(event);
  NotifyWindowShown(this);
}

QRect Form::clientInSight() const {
  return rect().adjusted(0, 0, -uncoveredBorder_, 0);
}

void Form::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (uncoveredBorder_ > 0) CutControlsAt(*this, clientInSight().width());
  NotifyWindowResized(this, event->oldSize());
}

void Form::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowTitleChange && testAttribute(Qt::WA_WState_Created))
    writeWindowManagerHints();
}

void Form::writeWindowManagerHints() {
  if (frame_ == Frame::ToolWindow) x11::AllowClosingWithoutButtons(*this);
  if (frame_ == Frame::None) x11::KeepAboveWhereManagerCannot(*this);
  if (windowTitle().isEmpty()) x11::WriteEmptyTitle(*this);
}

void Form::closeEvent(QCloseEvent* event) {
  event->accept();
  if (isMain_) QCoreApplication::quit();
}

}  // namespace platform
