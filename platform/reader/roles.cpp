// What the controls and forms tell the layer of themselves: a window's role, a frame's, who
// labels whom, a field's typing rules, work for a reader's first look, a toggle's and an
// expander's state, a window's default button, and which control holds the focus in a window
// without one.

#include <QAccessible>
#include <QLabel>

#include "platform/reader/accessibility.h"
#include "platform/reader/properties.h"
#include "platform/reader/reader_state.h"

namespace platform {

using namespace reader_properties;

void LabelControl(QLabel* label, QWidget* control) {
  // Qt reports every new text of a label without a name of its own as a new name; a counter
  // named by its caption would be announced as renamed every second.
  if (qobject_cast<QLabel*>(control)) control->setAccessibleName(label->text());
  if (ReaderState* state = ReaderState::of()) state->link(label, control);
}

void SetWindowRole(QWidget* window, WindowRole role) {
  window->setProperty(kWindowRole, static_cast<int>(role));
}

WindowRole WindowRoleOf(const QWidget* window) {
  const QVariant role = window->property(kWindowRole);
  // Forms give their role as they are made; any other window is an ordinary one.
  return role.isValid() ? static_cast<WindowRole>(role.toInt()) : WindowRole::Window;
}

void SetControlRole(QWidget* control, ControlRole role) {
  control->setProperty(kControlRole, static_cast<int>(role));
}

void SetTypingRules(QLineEdit* field, TypedEdit asTyped) {
  if (ReaderState* state = ReaderState::of()) state->tellingOf(field).asTyped = std::move(asTyped);
}

void WhenFirstRead(QWidget* control, std::function<void()> prepare) {
  if (ReaderState* state = ReaderState::of())
    state->tellingOf(control).prepare = std::move(prepare);
}

void SetToggleState(QAbstractButton* button, bool on) {
  const QVariant before = button->property(kToggle);
  if (before.isValid() && before.toBool() == on) return;
  button->setProperty(kToggle, on);
  if (!before.isValid()) return;
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(button, changed);
  QAccessible::updateAccessibility(&event);
}

void SetExpandState(QAbstractButton* button, Expanded state) {
  // Qt's bridge passes no change of this state on to a reader; the window announces the change,
  // and a reader asking the button reads the state as it is.
  button->setProperty(kExpanded, state == Expanded::Open);
}

void SetDefaultButton(QAbstractButton* button) {
  button->setProperty(kDefaultButton, true);
}

void HoldFocusInWindow(QWidget* control) {
  // Qt gives an activated window's focus to its first control that takes it from Tab; there is
  // no other, so Tab leaves it where it is.
  control->setFocusPolicy(Qt::TabFocus);
}

}  // namespace platform
