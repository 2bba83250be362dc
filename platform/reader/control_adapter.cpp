#include "platform/reader/control_adapter.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>
#include <algorithm>

#include "platform/reader/accessibility.h"
#include "platform/reader/properties.h"
#include "platform/reader/reader_state.h"
#include "platform/reader/status_line.h"
#include "platform/text/undo_bound.h"

namespace platform {

namespace {

using namespace reader_properties;

QString ShownText(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  return {};
}

bool ShowsText(const QWidget* widget) {
  return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget);
}

// Whether the keyboard could type into the control now. GTK refuses a screen reader's edits of
// insensitive or non-editable text; so does this program, for a hidden window too.
bool TakesTyping(const QWidget* control) {
  if (!control->isEnabled() || !control->isVisible()) return false;
  if (const auto* field = qobject_cast<const QLineEdit*>(control)) return !field->isReadOnly();
  if (const auto* text = qobject_cast<const QTextEdit*>(control)) return !text->isReadOnly();
  return true;
}

// Puts `text` in place of the field's characters from `from` to `to` (the end where `to` is
// negative) as a paste over them would: under the field's length limit and the combo box's
// typing rules, with the change that typing makes.
void PasteOver(QLineEdit* field, int from, int to, const QString& text) {
  const int length = static_cast<int>(field->text().size());
  from = std::clamp(from, 0, length);
  to = to < 0 ? length : std::clamp(to, from, length);
  field->setSelection(from, to - from);
  // Cut here as the field would cut it: Qt's line edit copies a text longer than its room once
  // for every character it keeps. Qt 6.4 and 6.8: a megabyte into an empty field took 54 and
  // 51 ms, against 4 and 5 ms cut first (measured with QLineEdit::insert; no test times it).
  const QString kept = text.left(std::max(0, field->maxLength() - (length - (to - from))));
  const auto insert = [&] {
    if (!PasteBeyondUndo(field, kept)) field->insert(kept);
  };
  const ReaderState* state = ReaderState::of();
  const ReaderState::Told* told = state ? state->toldBy(field) : nullptr;
  if (told && told->asTyped)
    told->asTyped(insert);
  else
    insert();
}

// Stands in front of the interface Qt made for a widget of our windows and hands everything
// on to it, except the role, name, state, relations, press, shown text and text edits
// described in the header.
class AccessibleControl : public QAccessibleInterface,
                          public QAccessibleActionInterface,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
 public:
  AccessibleControl(QWidget* widget, QAccessibleInterface* qtInterface)
      : widget_(widget), qt_(qtInterface) {}

  bool isValid() const override { return widget_ && qt_->isValid(); }
  QObject* object() const override { return widget_; }
  QWindow* window() const override { return qt_->window(); }
  QAccessibleInterface* focusChild() const override { return qt_->focusChild(); }
  QAccessibleInterface* childAt(int x, int y) const override { return qt_->childAt(x, y); }
  QAccessibleInterface* parent() const override { return qt_->parent(); }
  QAccessibleInterface* child(int index) const override {
    if (QAccessibleInterface* line = statusLine(); line && index == qt_->childCount()) return line;
    return qt_->child(index);
  }
  int childCount() const override { return qt_->childCount() + (statusLine() ? 1 : 0); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (QAccessibleInterface* line = statusLine(); line && child == line) return qt_->childCount();
    return qt_->indexOfChild(child);
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t == QAccessible::Value && qt_->editableTextInterface())
      replaceLater(0, -1, text);
    else
      qt_->setText(t, text);
  }
  QRect rect() const override { return qt_->rect(); }
  QColor foregroundColor() const override { return qt_->foregroundColor(); }
  QColor backgroundColor() const override { return qt_->backgroundColor(); }

  QString text(QAccessible::Text t) const override {
    // A combo box is named by its text on this desktop, as Qt and GTK do; its label reaches
    // the reader through the relation.
    if (t == QAccessible::Name && widget_->accessibleName().isEmpty() &&
        !qobject_cast<QComboBox*>(widget_)) {
      // A combo box's own field goes by the box's label.
      const auto* box = qobject_cast<const QComboBox*>(widget_->parentWidget());
      const QObject* named = box && box->lineEdit() == widget_ ? box : widget_.data();
      const ReaderState* state = ReaderState::of();
      const QList<QWidget*> labels = state ? state->labelsOf(named) : QList<QWidget*>();
      if (!labels.isEmpty()) return ShownText(labels.front());
    }
    // Qt 6.11 (seen on 6.11.2, not on 6.4 or 6.8) names a window by its native window's title,
    // so a window not yet shown has no name; without this a reader meets a hidden window
    // unnamed (AccessibilityTest.EveryWindowAndControlHasARoleAndAName fails).
    if (t == QAccessible::Name && widget_->isWindow() && widget_->windowHandle() == nullptr) {
      const QString named = qt_->text(t);
      return named.isEmpty() ? widget_->windowTitle() : named;
    }
    return qt_->text(t);
  }

  QAccessible::Role role() const override {
    if (widget_->isWindow() && HasWindowRole(widget_)) {
      switch (WindowRoleOf(widget_)) {
        case WindowRole::Window:
          return QAccessible::Window;
        case WindowRole::Dialog:
          return QAccessible::Dialog;
        case WindowRole::Notification:
          return QAccessible::Notification;
        case WindowRole::Alert:
          return QAccessible::AlertMessage;
      }
    }
    if (widget_->property(kToggle).isValid()) return QAccessible::CheckBox;
    if (const QVariant told = widget_->property(kControlRole); told.isValid())
      return static_cast<ControlRole>(told.toInt()) == ControlRole::Separator
                 ? QAccessible::Separator
                 : QAccessible::Grouping;
    return qt_->role();
  }

  QAccessible::State state() const override {
    QAccessible::State state = qt_->state();
    const QVariant toggle = widget_->property(kToggle);
    if (toggle.isValid()) {
      state.checkable = true;
      state.checked = toggle.toBool();
    }
    if (widget_->property(kDefaultButton).toBool()) state.defaultButton = true;
    if (const QVariant expanded = widget_->property(kExpanded); expanded.isValid()) {
      state.expandable = true;
      state.expanded = expanded.toBool();
      state.collapsed = !expanded.toBool();
    }
    if (!ShowingToReader(widget_)) {
      state.invisible = true;
      state.offscreen = true;
    }
    return state;
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
    for (const auto& relation : qt_->relations(match)) {
      // Qt counts every receiver of a control's signals as controlled by it: a button's own
      // window (the context of its click connection), a combo box's own field's box. A reader
      // would hear every button "control" the window.
      const QObject* target = relation.first ? relation.first->object() : nullptr;
      if (relation.second == QAccessible::Controlled &&
          (target == widget_->window() || target == widget_->parentWidget()))
        continue;
      found.append(relation);
    }
    const ReaderState* state = ReaderState::of();
    if (state == nullptr) return found;
    if (match & QAccessible::Label)
      for (QWidget* label : state->labelsOf(widget_))
        found.append({QAccessible::queryAccessibleInterface(label), QAccessible::Label});
    if (match & QAccessible::Labelled)
      for (QWidget* control : state->namedBy(widget_))
        found.append({QAccessible::queryAccessibleInterface(control), QAccessible::Labelled});
    return found;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface && qobject_cast<QAbstractButton*>(widget_))
      return static_cast<QAccessibleActionInterface*>(this);
    if (type == QAccessible::TextInterface && (ShowsText(widget_) || fieldText()))
      return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface && qt_->editableTextInterface())
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return qt_->interface_cast(type);
  }

  // Actions of a button.
  QStringList actionNames() const override {
    const QAccessibleActionInterface* actions = qt_->actionInterface();
    return actions ? actions->actionNames() : QStringList{pressAction()};
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    const QAccessibleActionInterface* actions = qt_->actionInterface();
    return actions ? actions->keyBindingsForAction(name) : QStringList();
  }
  void doAction(const QString& name) override {
    auto* button = qobject_cast<QAbstractButton*>(widget_);
    if (name == pressAction() && button) {
      // Qt would click inside the bus call; a modal dialog opened by the click would then
      // hold the call, and the screen reader with it, until the dialog closed.
      QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
      return;
    }
    if (QAccessibleActionInterface* actions = qt_->actionInterface()) actions->doAction(name);
  }

  // A field's text is Qt's, but for its attribute runs (see attributes()); what a label or
  // button shows is plain text that nothing selects.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    if (const QAccessibleTextInterface* field = fieldText()) {
      field->selection(selectionIndex, startOffset, endOffset);
      return;
    }
    *startOffset = 0;
    *endOffset = 0;
  }
  int selectionCount() const override {
    const QAccessibleTextInterface* field = fieldText();
    return field ? field->selectionCount() : 0;
  }
  void addSelection(int startOffset, int endOffset) override {
    if (QAccessibleTextInterface* field = fieldText()) field->addSelection(startOffset, endOffset);
  }
  void removeSelection(int selectionIndex) override {
    if (QAccessibleTextInterface* field = fieldText()) field->removeSelection(selectionIndex);
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (QAccessibleTextInterface* field = fieldText())
      field->setSelection(selectionIndex, startOffset, endOffset);
  }
  int cursorPosition() const override {
    const QAccessibleTextInterface* field = fieldText();
    return field ? field->cursorPosition() : 0;
  }
  void setCursorPosition(int position) override {
    if (QAccessibleTextInterface* field = fieldText()) field->setCursorPosition(position);
  }
  QString text(int startOffset, int endOffset) const override {
    if (const QAccessibleTextInterface* field = fieldText())
      return field->text(startOffset, endOffset);
    return ShownText(widget_).mid(startOffset, endOffset - startOffset);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                           int* endOffset) const override {
    if (const QAccessibleTextInterface* field = fieldText())
      return field->textBeforeOffset(offset, boundary, startOffset, endOffset);
    return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                          int* endOffset) const override {
    if (const QAccessibleTextInterface* field = fieldText())
      return field->textAfterOffset(offset, boundary, startOffset, endOffset);
    return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                       int* endOffset) const override {
    if (const QAccessibleTextInterface* field = fieldText())
      return field->textAtOffset(offset, boundary, startOffset, endOffset);
    return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
  }
  int characterCount() const override {
    if (const QAccessibleTextInterface* field = fieldText()) return field->characterCount();
    return static_cast<int>(ShownText(widget_).size());
  }
  QRect characterRect(int offset) const override {
    if (const QAccessibleTextInterface* field = fieldText()) return field->characterRect(offset);
    // A reader's flat review reads a label's text only where it knows the characters stand;
    // without them it reads the label's name, which for a counter is its caption.
    const auto* label = qobject_cast<const QLabel*>(widget_);
    if (!label) return {};
    const QString shown = label->text();
    if (offset < 0 || offset >= shown.size()) return {};
    const QFontMetrics metrics(label->font());
    const qsizetype lineStart = shown.lastIndexOf(u'\n', offset - 1) + 1;
    const auto line = static_cast<int>(shown.left(offset).count(u'\n'));
    const QRect contents = label->contentsRect();
    const QPoint topLeft(
        contents.left() + metrics.horizontalAdvance(shown.mid(lineStart, offset - lineStart)),
        contents.top() + line * metrics.lineSpacing());
    return {label->mapToGlobal(topLeft),
            QSize(metrics.horizontalAdvance(shown.at(offset)), metrics.height())};
  }
  int offsetAtPoint(const QPoint& point) const override {
    if (const QAccessibleTextInterface* field = fieldText()) return field->offsetAtPoint(point);
    for (int offset = 0; offset < characterCount(); ++offset)
      if (characterRect(offset).contains(point)) return offset;
    return -1;
  }
  void scrollToSubstring(int startIndex, int endIndex) override {
    if (QAccessibleTextInterface* field = fieldText())
      field->scrollToSubstring(startIndex, endIndex);
  }
  QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
    // Qt's line edit reports an empty run at every offset (start and end both the offset asked
    // for). Orca joins the runs into one that ends a character before the text does, and reads
    // "50" as "5". The whole text is one run without attributes, as it is for a label.
    // Qt 6.4 and 6.8: AccessibilityTest.AFieldsTextIsOneRunAndALabelsCharactersHavePlaces fails
    // without it.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

  // Edits of a field's text, which the reader's call only asks for. Each is refused where the
  // keyboard could not type; otherwise it is made once the call has returned, as a paste over
  // the range: a field's change handler may bring up an error box, which would hold the call,
  // and the screen reader with it, until the box closed.
  void deleteText(int startOffset, int endOffset) override {
    replaceLater(startOffset, endOffset, QString());
  }
  void insertText(int offset, const QString& text) override { replaceLater(offset, offset, text); }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    replaceLater(startOffset, endOffset, text);
  }

 private:
  QAccessibleInterface* statusLine() const {
    const ReaderState* state = ReaderState::of();
    return widget_->isWindow() && state ? state->existingStatusLine(widget_) : nullptr;
  }
  // Qt's text interface for a line edit (a combo box's own field too), or nothing.
  QAccessibleTextInterface* fieldText() const {
    return qobject_cast<QLineEdit*>(widget_) ? qt_->textInterface() : nullptr;
  }
  void replaceLater(int from, int to, const QString& text) {
    if (!TakesTyping(widget_)) return;
    const auto edit = [widget = widget_, qt = qt_, from, to, text] {
      if (!widget || !TakesTyping(widget)) return;
      if (auto* field = qobject_cast<QLineEdit*>(widget.data()))
        PasteOver(field, from, to, text);
      else if (QAccessibleEditableTextInterface* editable = qt->editableTextInterface())
        editable->replaceText(from, to < 0 ? qt->textInterface()->characterCount() : to, text);
    };
    QMetaObject::invokeMethod(widget_, edit, Qt::QueuedConnection);
  }

  QPointer<QWidget> widget_;
  // Owned by Qt's cache, which keeps it until the program ends.
  QAccessibleInterface* qt_;
};

}  // namespace

QAccessibleInterface* NewAccessibleControl(QWidget* widget, QAccessibleInterface* qtInterface) {
  return new AccessibleControl(widget, qtInterface);
}

}  // namespace platform
