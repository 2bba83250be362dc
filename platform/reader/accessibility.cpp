#include "platform/reader/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/reader/in_sight.h"
#include "platform/text/undo_bound.h"

namespace platform {

namespace {

constexpr const char* kWindowRoleProperty = "zerniksWindowRole";
constexpr const char* kAnnouncePendingProperty = "zerniksAnnouncePending";
constexpr const char* kToggleProperty = "zerniksToggleOn";
constexpr const char* kExpandedProperty = "zerniksExpanded";
constexpr const char* kControlRoleProperty = "zerniksControlRole";
constexpr const char* kInSightProperty = "zerniksInSight";

// What the controls told of themselves beyond a property: their typing rules and what to do
// when a reader first asks for them. Entries go with their object.
struct Told {
  TypedEdit asTyped;
  std::function<void()> prepare;
};
QHash<const QObject*, Told>& TellingsOf() {
  static QHash<const QObject*, Told> table;
  return table;
}
Told& TellingOf(QObject* control) {
  if (!TellingsOf().contains(control))
    QObject::connect(control, &QObject::destroyed,
                     [](QObject* gone) { TellingsOf().remove(gone); });
  return TellingsOf()[control];
}

// Who labels whom, both ways. Entries go with their object.
QHash<const QObject*, QList<QPointer<QWidget>>>& LabelsOf() {
  static QHash<const QObject*, QList<QPointer<QWidget>>> table;
  return table;
}
QHash<const QObject*, QList<QPointer<QWidget>>>& LabelledBy() {
  static QHash<const QObject*, QList<QPointer<QWidget>>> table;
  return table;
}

void Link(QHash<const QObject*, QList<QPointer<QWidget>>>& table, QWidget* from, QWidget* to) {
  if (!table.contains(from))
    QObject::connect(from, &QObject::destroyed, [&table](QObject* gone) { table.remove(gone); });
  table[from].append(to);
}

QList<QWidget*> Linked(const QHash<const QObject*, QList<QPointer<QWidget>>>& table,
                       const QObject* from) {
  QList<QWidget*> widgets;
  for (const QPointer<QWidget>& widget : table.value(from))
    if (widget) widgets.append(widget);
  return widgets;
}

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
  // Cut here as the field would cut it: Qt 6.4's line edit copies a text longer than its room
  // once for every character it keeps, some 50 ms for a megabyte into an empty field.
  const QString kept = text.left(std::max(0, field->maxLength() - (length - (to - from))));
  const auto insert = [&] {
    if (!PasteBeyondUndo(field, kept)) field->insert(kept);
  };
  const TypedEdit asTyped = TellingsOf().value(field).asTyped;
  if (asTyped)
    asTyped(insert);
  else
    insert();
}

// What a reader is told is showing: what is in sight, and the control that holds the focus even
// where it lies out of sight (the settings panel while shut). A reader speaks nothing of a
// control that is not showing, and the keyboard works in that one.
bool ShowingToReader(const QWidget* control) {
  return InSight(control) || control->hasFocus();
}

// A window whose role this layer tells: a form, or a box given a role (the error box).
bool HasWindowRole(const QWidget* window) {
  return window->property(kWindowRoleProperty).isValid();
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
      const QList<QWidget*> labels = Linked(LabelledBy(), named);
      if (!labels.isEmpty()) return ShownText(labels.front());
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
    if (widget_->property(kToggleProperty).isValid()) return QAccessible::CheckBox;
    if (const QVariant told = widget_->property(kControlRoleProperty); told.isValid())
      return static_cast<ControlRole>(told.toInt()) == ControlRole::Separator
                 ? QAccessible::Separator
                 : QAccessible::Grouping;
    return qt_->role();
  }

  QAccessible::State state() const override {
    QAccessible::State state = qt_->state();
    const QVariant toggle = widget_->property(kToggleProperty);
    if (toggle.isValid()) {
      state.checkable = true;
      state.checked = toggle.toBool();
    }
    if (const QVariant expanded = widget_->property(kExpandedProperty); expanded.isValid()) {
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
    if (match & QAccessible::Label)
      for (QWidget* label : Linked(LabelledBy(), widget_))
        found.append({QAccessible::queryAccessibleInterface(label), QAccessible::Label});
    if (match & QAccessible::Labelled)
      for (QWidget* control : Linked(LabelsOf(), widget_))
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
    // Qt 6.4's line edit reports an empty run at every offset (start and end both the offset
    // asked for). Orca joins the runs into one that ends a character before the text does, and
    // reads "50" as "5". The whole text is one run without attributes, as it is for a label.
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
  QAccessibleInterface* statusLine() const;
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

// A window's status line: no widget stands behind it and nothing of it shows. Its one
// notification carries what the program announces; a reader speaks a notification as it
// shows, and one inside a status bar by its text alone, without a role name.
class StatusLine : public QAccessibleInterface {
 public:
  explicit StatusLine(QWidget* window) : window_(window) {}
  class Notice : public QAccessibleInterface {
   public:
    explicit Notice(StatusLine* line) : line_(line) {}
    bool isValid() const override { return line_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return line_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation /*match*/) const override {
      return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return line_; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QString text(QAccessible::Text t) const override {
      return t == QAccessible::Name ? said_ : QString();
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return hiddenState(); }
    void say(const QString& text) {
      said_ = text;
      // The reader's cache learns the new text before the notification shows.
      QAccessibleEvent renamed(this, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&renamed);
      QAccessibleEvent shown(this, QAccessible::ObjectShow);
      QAccessible::updateAccessibility(&shown);
    }

   private:
    StatusLine* line_;
    QString said_;
  };

  bool isValid() const override { return !window_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation /*match*/) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(window_);
  }
  QAccessibleInterface* child(int index) const override { return index == 0 ? notice_ : nullptr; }
  int childCount() const override { return 1; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child == notice_ ? 0 : -1;
  }
  QString text(QAccessible::Text /*t*/) const override { return {}; }
  void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::StatusBar; }
  QAccessible::State state() const override { return hiddenState(); }

  // Both are Qt's to delete (QAccessible keeps registered interfaces until their id is
  // deleted); the window's destruction does that.
  void registerWith(QWidget* window) {
    notice_ = new Notice(this);
    const QAccessible::Id lineId = QAccessible::registerAccessibleInterface(this);
    const QAccessible::Id noticeId = QAccessible::registerAccessibleInterface(notice_);
    QObject::connect(window, &QObject::destroyed, [lineId, noticeId] {
      QAccessible::deleteAccessibleInterface(noticeId);
      QAccessible::deleteAccessibleInterface(lineId);
    });
  }
  Notice* notice() const { return notice_; }

 private:
  static QAccessible::State hiddenState() {
    QAccessible::State state;
    state.invisible = true;
    state.offscreen = true;
    return state;
  }

  QPointer<QWidget> window_;
  Notice* notice_ = nullptr;
};

QHash<const QObject*, StatusLine*>& StatusLines() {
  static QHash<const QObject*, StatusLine*> lines;
  return lines;
}

StatusLine* StatusLineOf(QWidget* window) {
  StatusLine*& line = StatusLines()[window];
  if (line == nullptr) {
    line = new StatusLine(window);
    line->registerWith(window);
    QObject::connect(window, &QObject::destroyed,
                     [](QObject* gone) { StatusLines().remove(gone); });
  }
  return line;
}

QAccessibleInterface* AccessibleControl::statusLine() const {
  return widget_->isWindow() ? StatusLines().value(widget_) : nullptr;
}

// Every accessibility event of the program passes here on its way to the bus.
//
// A line edit selects its text as it takes the focus and deselects it as it loses it, and Qt
// reports either before it reports the focus: a reader then speaks the new field's value
// before its name (and again after it), and says "text unselected" for the field being left.
// A selection or caret change of a control is passed on only once the reader has been told
// that the control has the focus.
//
// A notification window is announced once its request has written everything it shows
// (AnnounceNotification()), not as Qt shows it, when its text may still be the previous one.
QPointer<QObject>& FocusAnnounced() {
  static QPointer<QObject> object;
  return object;
}

bool SameControl(const QWidget* widget, const QObject* announced) {
  if (announced == nullptr) return false;
  if (widget == announced) return true;
  // A combo box and its own field are one control.
  return widget->parent() == announced || announced->parent() == widget;
}

bool IsFocusSideEffect(const QAccessibleEvent* event) {
  if (event->type() != QAccessible::TextSelectionChanged &&
      event->type() != QAccessible::TextCaretMoved)
    return false;
  QObject* object = event->object();
  if (object == nullptr || !object->isWidgetType()) return false;
  const auto* widget = static_cast<const QWidget*>(object);
  return !widget->hasFocus() || !SameControl(widget, FocusAnnounced());
}

bool forwardingOwnEvent = false;

// The window that had the focus when a reader was last told where it is.
QPointer<QWidget>& FocusWindow() {
  static QPointer<QWidget> window;
  return window;
}

// How long a window must keep the focus it gained before a reader hears of it. Closing the
// report question hands the focus back to the main window for the moment the window manager
// takes to focus the report window: a reader would speak the main window's field in between.
constexpr std::chrono::milliseconds kFocusSettles{150};

void AnnounceFocusOnceSettled(QWidget* widget) {
  QTimer::singleShot(kFocusSettles, widget, [widget] {
    if (!widget->hasFocus()) return;
    const QScopedValueRollback own(forwardingOwnEvent, true);
    QAccessibleEvent event(widget, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
  });
}

void FilterUpdate(QAccessibleEvent* event);

void Forward(QAccessibleEvent* event) {
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(&FilterUpdate);
}

void FilterUpdate(QAccessibleEvent* event) {
  // Without a reader Qt drops every event; so does this, before it times anything.
  if (!QAccessible::isActive()) return;
  if (event->type() == QAccessible::Focus) {
    QObject* object = event->object();
    auto* widget = object && object->isWidgetType() ? static_cast<QWidget*>(object) : nullptr;
    if (widget && !forwardingOwnEvent && FocusWindow() && widget->window() != FocusWindow()) {
      AnnounceFocusOnceSettled(widget);
      return;
    }
    FocusAnnounced() = object;
    if (widget) FocusWindow() = widget->window();
  }
  if (IsFocusSideEffect(event)) return;
  if (event->type() == QAccessible::ObjectShow && !forwardingOwnEvent) {
    QObject* object = event->object();
    auto* window = object && object->isWidgetType() ? static_cast<QWidget*>(object) : nullptr;
    if (window && window->isWindow() && HasWindowRole(window) &&
        WindowRoleOf(window) == WindowRole::Notification)
      return;
  }
  Forward(event);
}

// The object whose interface from Qt is being made, so that this factory steps aside for it.
QObject* askingQtFor = nullptr;

QAccessibleInterface* AccessibleControlFactory(const QString& /*className*/, QObject* object) {
  if (object == nullptr || object == askingQtFor || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  // The program's windows, and the dialogs they open (the report question, the error box).
  if (!HasWindowRole(widget->window()) && !qobject_cast<QDialog*>(widget->window())) return nullptr;
  // Qt's interface classes are not public; Qt makes its own for the widget here (and keeps
  // it in its cache), and the one returned stands in front of it under the widget's name.
  QAccessibleInterface* qtInterface = nullptr;
  {
    const QScopedValueRollback asking(askingQtFor, object);
    qtInterface = QAccessible::queryAccessibleInterface(object);
  }
  if (qtInterface == nullptr) return nullptr;
  // Qt asks as the controls are made, whether a reader listens or not; without one, what a
  // reader needs waits for one to come (ReaderArrival).
  if (QAccessible::isActive() && TellingsOf().contains(widget)) {
    if (const std::function<void()> prepare = std::exchange(TellingOf(widget).prepare, {}))
      prepare();
  }
  return new AccessibleControl(widget, qtInterface);
}

// A reader has come: the controls it may already have been told of get ready for it.
class ReaderArrival final : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    if (!active) return;
    QList<std::function<void()>> pending;
    for (Told& told : TellingsOf())
      if (told.prepare) pending.append(std::exchange(told.prepare, {}));
    for (const std::function<void()>& prepare : pending) prepare();
  }
};

void AnnounceNotification(QWidget* window) {
  if (window->property(kAnnouncePendingProperty).toBool()) return;
  window->setProperty(kAnnouncePendingProperty, true);
  // After the handler that showed it or changed its text has written everything it says.
  QMetaObject::invokeMethod(
      window,
      [window] {
        window->setProperty(kAnnouncePendingProperty, false);
        if (!window->isVisible()) return;
        const QScopedValueRollback own(forwardingOwnEvent, true);
        QAccessibleEvent event(window, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
      },
      Qt::QueuedConnection);
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&AccessibleControlFactory);
    QAccessible::installUpdateHandler(&FilterUpdate);
    // The focus makes a control out of sight showing to a reader, and leaving takes it away.
    // Told once the change is done: a widget being destroyed gives up the focus on its way out.
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* old, QWidget* now) {
      for (QWidget* window : {old ? old->window() : nullptr, now ? now->window() : nullptr}) {
        if (window == nullptr) continue;
        QMetaObject::invokeMethod(
            window, [window] { NotifySightChanged(window); }, Qt::QueuedConnection);
      }
    });
    static ReaderArrival arrival;
    QAccessible::installActivationObserver(&arrival);
    return true;
  }();
  (void)installed;
}

void LabelControl(QLabel* label, QWidget* control) {
  // Qt reports every new text of a label without a name of its own as a new name; a counter
  // named by its caption would be announced as renamed every second.
  if (qobject_cast<QLabel*>(control)) control->setAccessibleName(label->text());
  Link(LabelsOf(), label, control);
  Link(LabelledBy(), control, label);
}

void SetWindowRole(QWidget* window, WindowRole role) {
  window->setProperty(kWindowRoleProperty, static_cast<int>(role));
}

void SetControlRole(QWidget* control, ControlRole role) {
  control->setProperty(kControlRoleProperty, static_cast<int>(role));
}

void SetTypingRules(QLineEdit* field, TypedEdit asTyped) {
  TellingOf(field).asTyped = std::move(asTyped);
}

void WhenFirstRead(QWidget* control, std::function<void()> prepare) {
  TellingOf(control).prepare = std::move(prepare);
}

WindowRole WindowRoleOf(const QWidget* window) {
  const QVariant role = window->property(kWindowRoleProperty);
  // Forms give their role as they are made; any other window is an ordinary one.
  return role.isValid() ? static_cast<WindowRole>(role.toInt()) : WindowRole::Window;
}

void NotifyWindowShown(QWidget* window) {
  if (WindowRoleOf(window) == WindowRole::Notification) AnnounceNotification(window);
}

void NotifyLabelChanged(QLabel* label, const QString& oldText) {
  // A named label's text is not its name: a reader learns of the new text as an edit of it.
  if (QAccessible::isActive() && !label->accessibleName().isEmpty()) {
    QAccessibleTextUpdateEvent event(label, 0, oldText, label->text());
    QAccessible::updateAccessibility(&event);
  }
  QWidget* window = label->window();
  if (window != label && window->isVisible() && WindowRoleOf(window) == WindowRole::Notification)
    AnnounceNotification(window);
}

void NotifySightChanged(QWidget* window) {
  // Without a reader nothing is kept: a slide resizes the window twice a beat. A reader that
  // comes later reads each state as it is; from then on every change is told.
  if (!QAccessible::isActive()) return;
  // Each control's last state is kept, so a reader hears of every change however it came about.
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (control->isWindow()) continue;
    const bool showing = ShowingToReader(control);
    const QVariant before = control->property(kInSightProperty);
    if (before.isValid() && before.toBool() == showing) continue;
    control->setProperty(kInSightProperty, showing);
    if (!before.isValid()) continue;
    // Qt's bridge passes on a change of "showing" only as a show or hide event; a reader keeps
    // the state it first read until it hears one.
    QAccessibleEvent event(control, showing ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&event);
  }
}

void Announce(QWidget* window, const QString& text) {
  if (!QAccessible::isActive()) return;
  StatusLineOf(window->window())->notice()->say(text);
}

void SetToggleState(QAbstractButton* button, bool on) {
  const QVariant before = button->property(kToggleProperty);
  if (before.isValid() && before.toBool() == on) return;
  button->setProperty(kToggleProperty, on);
  if (!before.isValid()) return;
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(button, changed);
  QAccessible::updateAccessibility(&event);
}

void SetExpandState(QAbstractButton* button, Expanded state) {
  // Qt's bridge passes no change of this state on to a reader; the window announces the change,
  // and a reader asking the button reads the state as it is.
  button->setProperty(kExpandedProperty, state == Expanded::Open);
}

void HoldFocusInWindow(QWidget* control) {
  // Qt gives an activated window's focus to its first control that takes it from Tab; there is
  // no other, so Tab leaves it where it is.
  control->setFocusPolicy(Qt::TabFocus);
}

}  // namespace platform
