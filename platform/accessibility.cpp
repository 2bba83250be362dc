#include "platform/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QPointer>
#include <QScopedValueRollback>

#include "platform/combo_box.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace platform {

namespace {

constexpr const char* kWindowRoleProperty = "zerniksWindowRole";
constexpr const char* kAlertPendingProperty = "zerniksAlertPending";

// Who labels whom, both ways. Entries go with their object.
QHash<const QObject*, QList<QPointer<QWidget>>>& labelsOf() {
  static QHash<const QObject*, QList<QPointer<QWidget>>> table;
  return table;
}
QHash<const QObject*, QList<QPointer<QWidget>>>& labelledBy() {
  static QHash<const QObject*, QList<QPointer<QWidget>>> table;
  return table;
}

void link(QHash<const QObject*, QList<QPointer<QWidget>>>& table, QWidget* from, QWidget* to) {
  if (!table.contains(from))
    QObject::connect(from, &QObject::destroyed, [&table](QObject* gone) { table.remove(gone); });
  table[from].append(to);
}

QList<QWidget*> linked(const QHash<const QObject*, QList<QPointer<QWidget>>>& table,
                       const QObject* from) {
  QList<QWidget*> widgets;
  for (const QPointer<QWidget>& widget : table.value(from))
    if (widget) widgets.append(widget);
  return widgets;
}

QString shownText(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  return {};
}

bool showsText(const QWidget* widget) {
  return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget);
}

// Stands in front of the interface Qt made for a widget of our windows and hands everything
// on to it, except the role, name, state, relations, press, shown text and combo box edits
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
  QAccessibleInterface* child(int index) const override { return qt_->child(index); }
  int childCount() const override { return qt_->childCount(); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return qt_->indexOfChild(child);
  }
  void setText(QAccessible::Text t, const QString& text) override {
    asTyped([&] { qt_->setText(t, text); });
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
      const QList<QWidget*> labels = linked(labelledBy(), named);
      if (!labels.isEmpty()) return shownText(labels.front());
    }
    return qt_->text(t);
  }

  QAccessible::Role role() const override {
    if (widget_->isWindow() && qobject_cast<Form*>(widget_)) {
      switch (WindowRoleOf(widget_)) {
        case WindowRole::Window:
          return QAccessible::Window;
        case WindowRole::Dialog:
          return QAccessible::Dialog;
        case WindowRole::Alert:
          return QAccessible::AlertMessage;
      }
    }
    if (const auto* bevel = qobject_cast<Bevel*>(widget_))
      return bevel->frameShape() == QFrame::HLine ? QAccessible::Separator : QAccessible::Grouping;
    return qt_->role();
  }

  QAccessible::State state() const override {
    QAccessible::State state = qt_->state();
    if (!IsInView(widget_)) {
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
      for (QWidget* label : linked(labelledBy(), widget_))
        found.append({QAccessible::queryAccessibleInterface(label), QAccessible::Label});
    if (match & QAccessible::Labelled)
      for (QWidget* control : linked(labelsOf(), widget_))
        found.append({QAccessible::queryAccessibleInterface(control), QAccessible::Labelled});
    return found;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface && qobject_cast<QAbstractButton*>(widget_))
      return static_cast<QAccessibleActionInterface*>(this);
    if (type == QAccessible::TextInterface && showsText(widget_))
      return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface && comboBoxOfField() &&
        qt_->editableTextInterface())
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

  // What a label or button shows, as plain text that nothing selects.
  void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
  void removeSelection(int /*selectionIndex*/) override {}
  void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int /*position*/) override {}
  QString text(int startOffset, int endOffset) const override {
    return shownText(widget_).mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(shownText(widget_).size()); }
  QRect characterRect(int /*offset*/) const override { return {}; }
  int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
  void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
  QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

  // Edits of a combo box's field.
  void deleteText(int startOffset, int endOffset) override {
    asTyped([&] { qt_->editableTextInterface()->deleteText(startOffset, endOffset); });
  }
  void insertText(int offset, const QString& text) override {
    asTyped([&] { qt_->editableTextInterface()->insertText(offset, text); });
  }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    asTyped([&] { qt_->editableTextInterface()->replaceText(startOffset, endOffset, text); });
  }

 private:
  ComboBox* comboBoxOfField() const {
    auto* box = qobject_cast<ComboBox*>(widget_->parentWidget());
    return box && box->lineEdit() == widget_ ? box : nullptr;
  }
  // A text set through the bus counts as typed: in a combo box's field, as a keystroke.
  template <typename EditText>
  void asTyped(const EditText& edit) {
    if (ComboBox* box = comboBoxOfField())
      box->editAsTyped(edit);
    else
      edit();
  }

  QPointer<QWidget> widget_;
  // Owned by Qt's cache, which keeps it until the program ends.
  QAccessibleInterface* qt_;
};

// The object whose interface from Qt is being made, so that this factory steps aside for it.
QObject* askingQtFor = nullptr;

QAccessibleInterface* accessibleControlFactory(const QString& /*className*/, QObject* object) {
  if (object == nullptr || object == askingQtFor || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (!qobject_cast<Form*>(widget->window())) return nullptr;
  // Qt's interface classes are not public; Qt makes its own for the widget here (and keeps
  // it in its cache), and the one returned stands in front of it under the widget's name.
  QAccessibleInterface* qtInterface = nullptr;
  {
    const QScopedValueRollback asking(askingQtFor, object);
    qtInterface = QAccessible::queryAccessibleInterface(object);
  }
  if (qtInterface == nullptr) return nullptr;
  if (auto* box = qobject_cast<ComboBox*>(widget)) box->followListSelection();
  return new AccessibleControl(widget, qtInterface);
}

void announceAlert(QWidget* window) {
  if (window->property(kAlertPendingProperty).toBool()) return;
  window->setProperty(kAlertPendingProperty, true);
  // After the handler that showed it or changed its text has written everything it says.
  QMetaObject::invokeMethod(
      window,
      [window] {
        window->setProperty(kAlertPendingProperty, false);
        if (!window->isVisible()) return;
        QAccessibleEvent event(window, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
      },
      Qt::QueuedConnection);
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&accessibleControlFactory);
    return true;
  }();
  (void)installed;
}

void LabelControl(QLabel* label, QWidget* control) {
  // Qt reports every new text of a label without a name of its own as a new name; a counter
  // named by its caption would be announced as renamed every second.
  if (qobject_cast<QLabel*>(control)) control->setAccessibleName(label->text());
  link(labelsOf(), label, control);
  link(labelledBy(), control, label);
}

void SetWindowRole(QWidget* window, WindowRole role) {
  window->setProperty(kWindowRoleProperty, static_cast<int>(role));
}

WindowRole WindowRoleOf(const QWidget* window) {
  const QVariant role = window->property(kWindowRoleProperty);
  if (role.isValid()) return static_cast<WindowRole>(role.toInt());
  return window->windowFlags().testFlag(Qt::FramelessWindowHint) ? WindowRole::Alert
                                                                 : WindowRole::Window;
}

bool IsInView(const QWidget* control) {
  const QWidget* window = control->window();
  if (control == window) return true;
  return window->rect().intersects(QRect(control->mapTo(window, QPoint(0, 0)), control->size()));
}

void NotifyWindowShown(QWidget* window) {
  if (WindowRoleOf(window) == WindowRole::Alert) announceAlert(window);
}

void NotifyLabelChanged(QLabel* label, const QString& oldText) {
  // A named label's text is not its name: a reader learns of the new text as an edit of it.
  if (QAccessible::isActive() && !label->accessibleName().isEmpty()) {
    QAccessibleTextUpdateEvent event(label, 0, oldText, label->text());
    QAccessible::updateAccessibility(&event);
  }
  QWidget* window = label->window();
  if (window != label && window->isVisible() && WindowRoleOf(window) == WindowRole::Alert)
    announceAlert(window);
}

void NotifyWindowResized(QWidget* window, QSize oldSize) {
  if (!QAccessible::isActive()) return;
  const QRect before(QPoint(0, 0), oldSize);
  const QRect now = window->rect();
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (control->isWindow()) continue;
    const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
    if (before.intersects(place) == now.intersects(place)) continue;
    QAccessible::State changed;
    changed.invisible = true;
    changed.offscreen = true;
    QAccessibleStateChangeEvent event(control, changed);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace platform
