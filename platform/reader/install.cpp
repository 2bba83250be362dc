// Puts the layer in front of Qt's interfaces: the factory that makes the control adapter for
// each widget of the program's windows, the update filter, and the reader state they share.

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QScopedValueRollback>
#include <QWidget>
#include <utility>

#include "platform/reader/accessibility.h"
#include "platform/reader/control_adapter.h"
#include "platform/reader/properties.h"
#include "platform/reader/reader_state.h"
#include "platform/reader/update_filter.h"

namespace platform {

namespace {

QAccessibleInterface* AccessibleControlFactory(const QString& /*className*/, QObject* object) {
  ReaderState* state = ReaderState::of();
  if (state == nullptr || object == nullptr || object == state->askingQtFor ||
      !object->isWidgetType())
    return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  // The program's windows, and the dialogs they open (the report question, the error box).
  if (!reader_properties::HasWindowRole(widget->window()) &&
      !qobject_cast<QDialog*>(widget->window()))
    return nullptr;
  // Qt's interface classes are not public; Qt makes its own for the widget here (and keeps
  // it in its cache), and the one returned stands in front of it under the widget's name.
  QAccessibleInterface* qtInterface = nullptr;
  {
    const QScopedValueRollback asking(state->askingQtFor, object);
    qtInterface = QAccessible::queryAccessibleInterface(object);
  }
  if (qtInterface == nullptr) return nullptr;
  // Qt asks as the controls are made, whether a reader listens or not; without one, what a
  // reader needs waits for one to come (ReaderState's arrival observer).
  if (QAccessible::isActive() && state->toldBy(widget) != nullptr) {
    if (const std::function<void()> prepare = std::exchange(state->tellingOf(widget).prepare, {}))
      prepare();
  }
  return NewAccessibleControl(widget, qtInterface);
}

}  // namespace

void InstallAccessibility() {
  if (ReaderState::of() != nullptr) return;
  auto* state = new ReaderState(qApp);  // the application's child: it owns the state
  QAccessible::installFactory(&AccessibleControlFactory);
  QAccessible::installUpdateHandler(&FilterUpdate);
  // The focus makes a control out of sight showing to a reader, and leaving takes it away.
  // Told once the change is done: a widget being destroyed gives up the focus on its way out.
  QObject::connect(qApp, &QApplication::focusChanged, state, [](QWidget* old, QWidget* now) {
    for (QWidget* window : {old ? old->window() : nullptr, now ? now->window() : nullptr}) {
      if (window == nullptr) continue;
      QMetaObject::invokeMethod(
          window, [window] { NotifySightChanged(window); }, Qt::QueuedConnection);
    }
  });
}

}  // namespace platform
