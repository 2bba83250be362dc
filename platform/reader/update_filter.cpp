#include "platform/reader/update_filter.h"

#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>
#include <chrono>

#include "platform/reader/properties.h"
#include "platform/reader/reader_state.h"

namespace platform {

namespace {

// A line edit selects its text as it takes the focus and deselects it as it loses it, and Qt
// reports either before it reports the focus: a reader then speaks the new field's value
// before its name (and again after it), and says "text unselected" for the field being left.
// A selection or caret change of a control is passed on only once the reader has been told
// that the control has the focus.
bool SameControl(const QWidget* widget, const QObject* announced) {
  if (announced == nullptr) return false;
  if (widget == announced) return true;
  // A combo box and its own field are one control.
  return widget->parent() == announced || announced->parent() == widget;
}

bool IsFocusSideEffect(const QAccessibleEvent* event, const ReaderState& state) {
  if (event->type() != QAccessible::TextSelectionChanged &&
      event->type() != QAccessible::TextCaretMoved)
    return false;
  QObject* object = event->object();
  if (object == nullptr || !object->isWidgetType()) return false;
  const auto* widget = static_cast<const QWidget*>(object);
  return !widget->hasFocus() || !SameControl(widget, state.focusAnnounced);
}

// How long a window must keep the focus it gained before a reader hears of it. Closing the
// report question hands the focus back to the main window for the moment the window manager
// takes to focus the report window: a reader would speak the main window's field in between.
constexpr std::chrono::milliseconds kFocusSettles{150};

void AnnounceFocusOnceSettled(QWidget* widget) {
  QTimer::singleShot(kFocusSettles, widget, [widget] {
    if (!widget->hasFocus()) return;
    QAccessibleEvent event(widget, QAccessible::Focus);
    UpdateAsOwn(&event);
  });
}

void Forward(QAccessibleEvent* event) {
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(&FilterUpdate);
}

QWidget* WidgetOf(const QAccessibleEvent* event) {
  QObject* object = event->object();
  return object && object->isWidgetType() ? static_cast<QWidget*>(object) : nullptr;
}

// A reader hears nothing of the controls of a hidden window (the refresh writes the viewer's
// fields whether it shows or not). An event makes the reader look at its source, and what it
// reads then it keeps: the reader's AT-SPI library caches a control's states, and Qt's bridge
// (6.4, 6.8 and 6.11 alike) later tells it only that the control is showing, never that it is
// visible. A field first met while its window was hidden would stay invisible to flat review
// once the window shows (Orca 43 and 48 read the viewer's captions without their values). Met
// first as the window shows, the control is read as it is then.
bool InHiddenWindow(const QWidget* widget) {
  if (widget == nullptr || widget->isWindow()) return false;
  const QWidget* window = widget->window();
  return reader_properties::HasWindowRole(window) && !window->isVisible();
}

}  // namespace

void FilterUpdate(QAccessibleEvent* event) {
  // Without a reader Qt drops every event; so does this, before it times anything.
  if (!QAccessible::isActive()) return;
  ReaderState* state = ReaderState::of();
  if (state == nullptr) {
    Forward(event);
    return;
  }
  if (InHiddenWindow(WidgetOf(event))) return;
  if (event->type() == QAccessible::Focus) {
    QWidget* widget = WidgetOf(event);
    if (widget && !state->forwardingOwnEvent && state->focusWindow &&
        widget->window() != state->focusWindow) {
      AnnounceFocusOnceSettled(widget);
      return;
    }
    state->focusAnnounced = event->object();
    if (widget) state->focusWindow = widget->window();
  }
  if (IsFocusSideEffect(event, *state)) return;
  if (event->type() == QAccessible::ObjectShow && !state->forwardingOwnEvent) {
    if (QWidget* window = WidgetOf(event); window && reader_properties::IsNotification(window))
      return;
  }
  Forward(event);
}

void UpdateAsOwn(QAccessibleEvent* event) {
  ReaderState* state = ReaderState::of();
  if (state == nullptr) {
    QAccessible::updateAccessibility(event);
    return;
  }
  const QScopedValueRollback own(state->forwardingOwnEvent, true);
  QAccessible::updateAccessibility(event);
}

}  // namespace platform
