#include "controls.h"

#include <QCompleter>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <algorithm>

namespace platform {

namespace {

// Mouse moves that a widget keeps do not reach its form; the others pass through to it.
// Tracking is on so that Qt hands every move to the widget, which then decides: a disabled
// widget's event() refuses it and Qt propagates it up, unless propagation is switched off.
void keepMouseMoves(QWidget* widget, bool keep) {
  widget->setMouseTracking(true);
  widget->setAttribute(Qt::WA_NoMousePropagation, keep);
}

void place(QWidget* widget, const QString& name, QRect geometry) {
  widget->setObjectName(name);
  widget->setGeometry(geometry);
}

qsizetype codePoints(const QString& text) {
  return text.toUcs4().size();
}

QString firstCodePoints(const QString& text, qsizetype count) {
  const QList<uint> ucs4 = text.toUcs4();
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(ucs4.constData()),
                           std::min(count, ucs4.size()));
}

}  // namespace

Label::Label(QWidget* parent, const QString& name, QPoint topLeft, const QString& text)
    : QLabel(parent), autoSize_(true) {
  setObjectName(name);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  move(topLeft);
  QLabel::setText(text);
  adjustSize();
  keepMouseMoves(this, true);
}

Label::Label(QWidget* parent, const QString& name, QRect geometry, const QString& text)
    : QLabel(parent), autoSize_(false) {
  place(this, name, geometry);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWordWrap(false);
  QLabel::setText(text);
  keepMouseMoves(this, true);
}

void Label::setText(const QString& text) {
  if (text == QLabel::text()) return;
  QLabel::setText(text);
  if (autoSize_) adjustSize();
}

void Label::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) keepMouseMoves(this, isEnabled());
  if (event->type() == QEvent::FontChange && autoSize_) adjustSize();
}

Bevel::Bevel(QWidget* parent, const QString& name, QRect geometry, BevelShape shape)
    : QFrame(parent) {
  place(this, name, geometry);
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
  lower();  // under every control, whenever it was created
  keepMouseMoves(this, true);
}

void Bevel::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) keepMouseMoves(this, isEnabled());
}

SpeedButton::SpeedButton(QWidget* parent, const QString& name, QRect geometry,
                         const QString& caption)
    : QToolButton(parent) {
  place(this, name, geometry);
  setFocusPolicy(Qt::NoFocus);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  setText(caption);
  keepMouseMoves(this, true);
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

void SpeedButton::changeEvent(QEvent* event) {
  QToolButton::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) keepMouseMoves(this, isEnabled());
}

PushButton::PushButton(QWidget* parent, const QString& name, QRect geometry, const QString& caption)
    : QPushButton(caption, parent) {
  place(this, name, geometry);
  keepMouseMoves(this, true);
}

Edit::Edit(QWidget* parent, const QString& name, QRect geometry, const QString& text)
    : QLineEdit(text, parent) {
  place(this, name, geometry);
  keepMouseMoves(this, true);
  connect(this, &QLineEdit::textChanged, this, [this] { emit changed(); });
  connect(this, &QLineEdit::textEdited, this, [this] { emit edited(); });
}

void Edit::setText(const QString& text) {
  if (text == QLineEdit::text()) return;
  QLineEdit::setText(text);
}

// The combo box's own line edit: its keystrokes are bracketed so that the typed text and its
// inline completion come out as one change.
class ComboLineEdit : public QLineEdit {
 public:
  explicit ComboLineEdit(ComboBox* box) : QLineEdit(box), box_(box) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    box_->beginKeystroke();
    // Enter would replace the text by the completed item as the list spells it, undoing
    // the typed case; it only ends the completion here, leaving the text as it stands.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && hasSelectedText())
      end(false);
    QLineEdit::keyPressEvent(event);
    box_->endKeystroke();
  }
  void inputMethodEvent(QInputMethodEvent* event) override {
    box_->beginKeystroke();
    QLineEdit::inputMethodEvent(event);
    box_->endKeystroke();
  }

 private:
  ComboBox* box_;
};

ComboBox::ComboBox(QWidget* parent, const QString& name, QRect geometry, const QStringList& items,
                   bool sorted)
    : QComboBox(parent) {
  place(this, name, geometry);
  // Makes the box editable; setEditable(true) first would build a line edit and completer of
  // Qt's own only to throw them away.
  setLineEdit(new ComboLineEdit(this));
  setInsertPolicy(QComboBox::NoInsert);
  QStringList list = items;
  if (sorted)
    std::stable_sort(list.begin(), list.end(), [](const QString& a, const QString& b) {
      return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
  addItems(list);

  if (!completer()) setCompleter(new QCompleter(model(), this));
  completer()->setCaseSensitivity(Qt::CaseInsensitive);
  completer()->setCompletionMode(QCompleter::InlineCompletion);

  // On Enter and on leaving the field Qt would replace a text that matches an item without
  // regard to case by that item ("по движениям" by "По движениям"); the typed case must stay.
  disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
  disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);

  keepMouseMoves(this, true);
  keepMouseMoves(lineEdit(), true);
  connect(this, &QComboBox::editTextChanged, this, [this] {
    if (keystrokeDepth_ == 0) emit changed();
  });
}

void ComboBox::setText(const QString& text) {
  if (text == currentText()) return;
  setEditText(text);
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
  beginKeystroke();
  QComboBox::keyPressEvent(event);
  endKeystroke();
}

void ComboBox::inputMethodEvent(QInputMethodEvent* event) {
  beginKeystroke();
  QComboBox::inputMethodEvent(event);
  endKeystroke();
}

void ComboBox::beginKeystroke() {
  if (keystrokeDepth_++ == 0) keystrokeStart_ = currentText();
}

void ComboBox::endKeystroke() {
  if (keystrokeDepth_ > 1) {
    --keystrokeDepth_;
    return;
  }
  // Typing past the limit is refused, as a length-limited field does: a text already at the
  // limit stays as it was, a longer insertion is cut.
  const QString typed = currentText();
  const qsizetype before = codePoints(keystrokeStart_);
  const qsizetype after = codePoints(typed);
  if (after > kTypedLimit && after > before && !beginsItem(typed))
    setEditText(before >= kTypedLimit ? keystrokeStart_ : firstCodePoints(typed, kTypedLimit));
  keystrokeDepth_ = 0;
  if (currentText() != keystrokeStart_) emit changed();
}

bool ComboBox::beginsItem(const QString& text) const {
  for (int i = 0; i < count(); ++i)
    if (itemText(i).startsWith(text, Qt::CaseInsensitive)) return true;
  return false;
}

Picture::Picture(QWidget* parent, const QString& name, QRect geometry, const QPixmap& pixmap)
    : QLabel(parent) {
  place(this, name, geometry);
  setAlignment(Qt::AlignCenter);
  keepMouseMoves(this, true);
  const qreal ratio = qApp->devicePixelRatio();
  QPixmap scaled =
      pixmap.scaled(geometry.size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  scaled.setDevicePixelRatio(ratio);
  setPixmap(scaled);
}

}  // namespace platform
