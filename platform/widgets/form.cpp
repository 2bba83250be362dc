#include "platform/widgets/form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWindow>
#include <utility>

#include "platform/desktop/client_edge.h"
#include "platform/desktop/legacy_title.h"
#include "platform/desktop/screen_area.h"
#include "platform/desktop/style.h"
#include "platform/desktop/wayland_window.h"
#include "platform/desktop/x11_window.h"
#include "platform/reader/accessibility.h"
#include "platform/time/short_timer_inputs.h"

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
      if (wayland::Active()) return wayland::StripFlags();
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
  // A frameless strip never takes the focus. On X11 its input hint and protocols say so
  // (x11::OfferNoFocus), and Qt's own way of showing without activating, a user time of 0,
  // stays off: mutter and KWin read it as an activation they refused, and mark the strip as
  // demanding attention.
  if (frame == Frame::None && !x11::Active()) setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowTitle(caption);
  x11::KeepLegacyTitleReadable(*this);
  // Every window's controls inherit this font unless their look asks for another.
  setFont(PalatinoFont({.pixelSize = 11}));
  // And every colour, so that a desktop's dark scheme leaves the windows as they were designed.
  setPalette(DesignedPalette());
  SetWindowRole(this, frame == Frame::None ? WindowRole::Notification : WindowRole::Window);
  setFixedSize(clientSize);
  if (frame == Frame::None) setClientWidth(clientSize.width());
  placeAt(position);
  setMouseTracking(true);
  // A window manager that ends or hands the screen over releases every window, and the next
  // one frames them anew, each after its own reading of where the old frame stood; the
  // program's windows keep the places their frames had.
  x11::WatchFraming(*this, [this](x11::Framing framing) {
    switch (framing) {
      case x11::Framing::Unframed:
        holdPlace();
        manager_ = Manager::Released;
        awaitingFrameWidths_ = true;
        releasedSinceApplied_ = true;
        break;
      case x11::Framing::Framed:
        holdPlace();
        manager_ = Manager::Framed;
        break;
      case x11::Framing::FrameResized:
        // The first widths a manager gives a frame it made; later ones (some managers write
        // them again on every focus change) must not undo a move by the user.
        if (!awaitingFrameWidths_) return;
        awaitingFrameWidths_ = false;
        placePending_ = true;
        break;
    }
    QMetaObject::invokeMethod(this, &Form::applyAskedGeometry, Qt::QueuedConnection);
  });
}

QMargins Form::frame() const {
  // Qt reads a frame's widths off the window tree, and KWin maps a frame 1 x 1 before it sizes
  // it: read then, a frameless strip would have a right border of 1 less its width.
  if (frame_ == Frame::None) return {};
  const QWindow* window = windowHandle();
  return window ? window->frameMargins() : QMargins();
}

int Form::left() const {
  return placePending_ ? placeOnScreen().x() : geometry().x() - frame().left();
}
int Form::top() const {
  return placePending_ ? placeOnScreen().y() : geometry().y() - frame().top();
}
int Form::outerWidth() const {
  // Only the program sizes its windows, so the width it asked for is the width. Reading it
  // back from the window instead could read one a step behind: the window manager confirms
  // each resize later, and under load a confirmation of the first of a slide's two 1 px steps
  // can arrive after the second was asked; a step lost so leaves the open width 1 px short.
  if (askedOuterWidth_) return *askedOuterWidth_;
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

void Form::keepRoomForOuterWidth(int width) {
  roomForOuterWidth_ = width;
  applyAskedGeometry();
}

void Form::placeAt(QPoint outerTopLeft) {
  if (outerTopLeft != QPoint(left(), top())) ShortTimerInputs::note();
  place_ = outerTopLeft;
  placePending_ = true;
  applyAskedGeometry();
}

// The place to be applied, moved inside the screen's free area. The frame's widths count
// once they are known; before, the client area alone, and the frame follows when it is known.
QPoint Form::placeOnScreen() const {
  const QMargins f = frame();
  const QSize outer(std::max(outerWidth(), roomForOuterWidth_), height() + f.top() + f.bottom());
  const QRect window(place_, outer);
  return PlaceInside(window, AvailableArea(window));
}

// The window is hidden or its frame goes: the next frame is to stand where this one stands
// now, wherever the user or the program put it. Qt's view of the client area is still the one
// inside this frame, but the frame's widths Qt reads afresh from the server, where they may
// be gone already.
void Form::holdPlace() {
  if (placePending_) return;
  place_ = geometry().topLeft() - QPoint(knownFrame_.left(), knownFrame_.top());
  placePending_ = true;
}

// Places the client area inside the frame as far as the frame is known. Once it is known
// the place is applied and done with, so that a window the user moves stays where it is put.
void Form::applyAskedGeometry() {
  if (stepsTogether_ > 0) return;
  const QMargins f = frame();
  if (askedOuterWidth_) setClientWidth(std::max(0, *askedOuterWidth_ - f.left() - f.right()));
  // The outer width was the original's frame's, and its borders took part of it.
  if (askedOuterWidth_ && frame_ != Frame::None) {
    uncoveredBorder_ = UncoveredBorderWidth(f);
    CutControlsAt(*this, clientInSight().width());
    NotifySightChanged(this);
  }
  if (isWaylandStrip()) return askStripOnWayland();
  const bool widthsCurrent = frameWidthsCurrent();
  if (widthsCurrent && !f.isNull()) knownFrame_ = f;
  if (!placePending_) return;
  const QPoint place = placeOnScreen();
  if (!testAttribute(Qt::WA_WState_Created)) {
    // Before the native window exists Qt hands the place to the window manager as the
    // frame's, and the manager puts the frame there.
    move(place);
    return;
  }
  if (!isVisible() && frame_ != Frame::None) {
    // A hidden framed window maps where Qt has it: its client area goes where the last frame's
    // widths put it, so that a frame like the last stands at the place from its first frame on. The
    // new frame's own widths apply once it stands.
    const QRect mapped(place + QPoint(knownFrame_.left(), knownFrame_.top()), size());
    if (geometry() != mapped) setGeometry(mapped);
    return;
  }
  if (!widthsCurrent) return;
  const QPoint client = place + QPoint(f.left(), f.top());
  // The moves below come back as move events, which must not start this again.
  if (!f.isNull()) placePending_ = false;
  if (releasedSinceApplied_) {
    // Qt skips a move to where it believes the window stands, and a manager that released the
    // window put it back on the bare screen without Qt's knowing: first Qt learns where
    // the window stands.
    const QPoint actual = x11::ClientTopLeft(*this).value_or(geometry().topLeft());
    releasedSinceApplied_ = false;
    if (actual != geometry().topLeft()) setGeometry(QRect(actual, size()));
  }
  if (geometry().topLeft() != client) setGeometry(QRect(client, size()));
}

// A window with a frame has a fixed size, which its manager keeps. A frameless strip has a fixed
// height and no limits on its width, which only the program changes: KWin, given new fixed
// limits along with a move and a resize, widened the strip where it stood before moving it.
void Form::setClientWidth(int width) {
  if (frame_ != Frame::None) {
    setFixedWidth(width);
    return;
  }
  setMinimumWidth(0);
  setMaximumWidth(QWIDGETSIZE_MAX);
  resize(width, height());
}

// Whether the frame's widths Qt reads are those of the frame the window stands in. Left without
// a manager for a moment, the window waits where it is for the next one; framed anew, it waits
// for the new frame's widths, and until its manager gives them Qt reads those the last one
// left. A frameless window has no widths to wait for.
bool Form::frameWidthsCurrent() const {
  switch (manager_) {
    case Manager::NotFramedYet:
      return true;
    case Manager::AwaitingFrame:
      return frame_ == Frame::None;
    case Manager::Framed:
      return !awaitingFrameWidths_ || frame_ == Frame::None;
    case Manager::Released:
      return frame_ == Frame::None;
  }
  return true;
}

void Form::endStepsTogether() {
  if (--stepsTogether_ > 0) return;
  // A Wayland strip is mapped anew at its new place (form_wayland.cpp).
  if (isVisible() && !isWaylandStrip()) resizeAndPlaceAtOnce();
  // Hidden, the window takes its geometry with it when it maps: Qt sends it in one request.
  applyAskedGeometry();
  if (std::exchange(showAsked_, false)) showOrRaise();
}

// A shown window's new width and place, in one request; Qt would send a resize and a move
// apart.
void Form::resizeAndPlaceAtOnce() {
  const QMargins f = frame();
  const int clientWidth =
      askedOuterWidth_ ? std::max(0, *askedOuterWidth_ - f.left() - f.right()) : width();
  const bool moves = placePending_ && frameWidthsCurrent();
  const QPoint client = moves ? placeOnScreen() + QPoint(f.left(), f.top()) : geometry().topLeft();
  const QRect target(client, QSize(clientWidth, height()));
  if (target != geometry()) setGeometry(target);
}

void Form::showOrRaise() {
  if (stepsTogether_ > 0) {
    showAsked_ = true;
    return;
  }
  if (isWaylandStrip()) {
    stripWanted_ = true;
    return askStripOnWayland();
  }
  // A frameless pop-up only informs; it must not take the keyboard from the window in use.
  const bool activates = frame_ != Frame::None;
  if (isVisible()) {
    raise();
    if (activates) activateWindow();
    return;
  }
  // Hidden, the window takes its place with it as it maps, and asks for the focus once it is
  // mapped: asked before, metacity and mutter refuse it to a window they have not mapped yet
  // and mark the window as demanding attention instead, and mutter logs a critical warning.
  // A Wayland compositor gives a new toplevel the keyboard as it maps it (mutter and sway do);
  // asked there on top, with the map still on its way, mutter 43 logged a critical warning
  // (meta_window_set_stack_position_no_sync; mutter.native fails on it).
  if (activates) applyAskedGeometry();
  activateWhenExposed_ = activates && !wayland::Active();
  show();
  wayland::WriteEmptyTitle(*this);
  raise();
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
  // A window manager frames a window before it maps it, so the frame is known by the time the
  // window is exposed; Qt may not move the client area, and then no move event follows.
  if (watched == windowHandle() && event->type() == QEvent::Expose) {
    // Mapped and still not framed: this manager frames no window of ours.
    if (manager_ == Manager::AwaitingFrame) manager_ = Manager::NotFramedYet;
    QMetaObject::invokeMethod(this, &Form::applyAskedGeometry, Qt::QueuedConnection);
    if (std::exchange(activateWhenExposed_, false) && isVisible()) activateWindow();
  }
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
  // A manager that runs frames the window as it maps it, and until then the frame's widths are
  // not known: a place applied with a guess of them would stand for a frame. With none, the
  // place is the client area's.
  manager_ =
      frame_ != Frame::None && x11::ManagerRuns() ? Manager::AwaitingFrame : Manager::NotFramedYet;
  QWidget::showEvent(event);
  NotifyWindowShown(this);
}

void Form::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (!remappingStrip_) stripWanted_ = false;
  // The manager releases a hidden window, and Qt makes a closed one anew; either way the next
  // showing puts the frame back where it stood.
  holdPlace();
  awaitingFrameWidths_ = true;
}

QRect Form::clientInSight() const {
  return rect().adjusted(0, 0, -uncoveredBorder_, 0);
}

void Form::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (uncoveredBorder_ > 0) CutControlsAt(*this, clientInSight().width());
  NotifySightChanged(this);
}

void Form::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowTitleChange && testAttribute(Qt::WA_WState_Created))
    writeWindowManagerHints();
}

void Form::writeWindowManagerHints() {
  if (frame_ == Frame::ToolWindow) x11::AllowClosingWithoutButtons(*this);
  if (frame_ == Frame::None) {
    x11::KeepAboveWhereManagerCannot(*this);
    x11::OfferNoFocus(*this);
  }
  if (windowTitle().isEmpty()) x11::WriteEmptyTitle(*this);
}

void Form::closeEvent(QCloseEvent* event) {
  event->accept();
  if (isMain_) QCoreApplication::quit();
}

}  // namespace platform
