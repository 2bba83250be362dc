#include "platform/widgets/controls.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScopedValueRollback>
#include <utility>

#include "platform/reader/accessibility.h"
#include "platform/text/undo_bound.h"
#include "platform/widgets/control_setup.h"
#include "platform/widgets/form.h"

namespace platform {

namespace {

bool MeasuresWhenShown(const QWidget* window) {
  const auto* form = qobject_cast<const Form*>(window);
  return form && !form->isMain();
}

}  // namespace

Label::Label(QWidget* parent, const QString& name, AutoSize place, const QString& text,
             const Look& look)
    : PassesMovesWhileDisabled(parent), autoSize_(true) {
  setObjectName(name);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  move(place.topLeft);
  SetLook(this, look);
  QLabel::setText(text);
  fitText();
  KeepMouseMoves(this, true);
}

Label::Label(QWidget* parent, const QString& name, FixedSize place, const QString& text,
             const Look& look)
    : PassesMovesWhileDisabled(parent), autoSize_(false) {
  PlaceControl(this, name, place.geometry);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWordWrap(false);
  SetLook(this, look);
  QLabel::setText(text);
  KeepMouseMoves(this, true);
}

void Label::setText(const QString& text) {
  if (text == QLabel::text()) return;
  const QString oldText = QLabel::text();
  QLabel::setText(text);
  if (autoSize_) fitText();
  NotifyLabelChanged(this, oldText);
}

void Label::fitText() {
  if (!isVisible() && MeasuresWhenShown(window())) {
    fitPending_ = true;
    return;
  }
  adjustSize();
}

bool Label::event(QEvent* event) {
  const bool handled = PassesMovesWhileDisabled::event(event);
  if (event->type() == QEvent::Show && std::exchange(fitPending_, false)) adjustSize();
  return handled;
}

void Label::changeEvent(QEvent* event) {
  PassesMovesWhileDisabled::changeEvent(event);
  if (event->type() == QEvent::FontChange && autoSize_) fitText();
}

Bevel::Bevel(QWidget* parent, const QString& name, QRect geometry, BevelShape shape)
    : PassesMovesWhileDisabled(parent) {
  PlaceControl(this, name, geometry);
  switch (shape) {
    case BevelShape::Raised:
      setFrameStyle(QFrame::Panel | QFrame::Raised);
      break;
    case BevelShape::Lowered:
      setFrameStyle(QFrame::Panel | QFrame::Sunken);
      break;
    case BevelShape::Line:
      setFrameStyle(QFrame::HLine | QFrame::Sunken);
      break;
  }
  setLineWidth(1);
  SetControlRole(this, shape == BevelShape::Line ? ControlRole::Separator : ControlRole::Panel);
  lower();  // under every control, whenever it was created
  KeepMouseMoves(this, true);
}

SpeedButton::SpeedButton(QWidget* parent, const QString& name, QRect geometry,
                         const QString& caption, const Look& look)
    : PassesMovesWhileDisabled(parent) {
  PlaceControl(this, name, geometry);
  setFocusPolicy(Qt::NoFocus);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  SetLook(this, look);
  setText(caption);
  KeepMouseMoves(this, true);
}

bool SpeedButton::event(QEvent* event) {
  // Qt's disabled buttons swallow the pointer so that clicks do not fall through to what
  // lies beneath; ours must let it through to the form like any disabled control.
  if (!isEnabled()) {
    switch (event->type()) {
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        event->ignore();  // refused, as by any disabled widget, so it goes on to the parent
        return false;
      default:
        break;
    }
  }
  return QToolButton::event(event);
}

PushButton::PushButton(QWidget* parent, const QString& name, QRect geometry, const QString& caption,
                       const Look& look)
    : QPushButton(parent) {
  PlaceControl(this, name, geometry);
  SetLook(this, look);
  setText(caption);
  KeepMouseMoves(this, true);
}

Edit::Edit(QWidget* parent, const QString& name, QRect geometry, const QString& text,
           const Look& look, ReadBy readBy)
    : QLineEdit(parent), readBy_(readBy) {
  PlaceControl(this, name, geometry);
  SetLook(this, look);
  QLineEdit::setText(text);
  KeepMouseMoves(this, true);
  BoundUndo(this);
  // Every change the program did not write is the user's: typing, pasting, undoing, and a
  // text set through the accessibility bus, which Qt writes as a program would.
  connect(this, &QLineEdit::textChanged, this, [this] {
    emit changed();
    if (!programWrite_) emit edited();
  });
}

void Edit::setText(const QString& text) {
  if (text == QLineEdit::text()) return;
  if (readBy_ == ReadBy::ShortTimer) ShortTimerInputs::note();
  const QScopedValueRollback writing(programWrite_, true);
  QLineEdit::setText(text);
}

void Edit::keyPressEvent(QKeyEvent* event) {
  if (!PasteKeyBeyondUndo(this, event)) QLineEdit::keyPressEvent(event);
}

void Edit::mouseReleaseEvent(QMouseEvent* event) {
  if (!MiddleButtonPasteBeyondUndo(this, event)) QLineEdit::mouseReleaseEvent(event);
}

// Qt's own menu, as Qt shows it, with its Paste made as the keys make theirs.
void Edit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  PasteFromMenuBeyondUndo(this, menu);
  menu->popup(event->globalPos());
}

Picture::Picture(QWidget* parent, const QString& name, QRect geometry, const QPixmap& pixmap)
    : QLabel(parent) {
  PlaceControl(this, name, geometry);
  setAlignment(Qt::AlignCenter);
  KeepMouseMoves(this, true);
  const qreal ratio = qApp->devicePixelRatio();
  QPixmap scaled =
      pixmap.scaled(geometry.size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  scaled.setDevicePixelRatio(ratio);
  setPixmap(scaled);
}

}  // namespace platform
