#pragma once
// Keyboard shortcuts that no window shows. A button's keys click it: the handler its mouse
// click runs, through the same guard, and nothing while the button is disabled. The keys are
// named in the button's accessible description, so a screen reader tells them. Keys act on
// the presses that reach their window, as typed keys do: after a screen reader's key listener
// has let them through, so the reader keeps its own keys, and in the order they were pressed.
// They are not QShortcuts, which act before the listener hears of the key. Windows reach these
// through Wiring (platform/widgets/wiring.h).

#include <QAbstractButton>
#include <QKeySequence>
#include <QList>
#include <QWidget>
#include <functional>
#include <initializer_list>

namespace platform {

void ClickOnKeys(QAbstractButton* button, std::initializer_list<QKeySequence> keys);

// The same keys in another window click the button too (the main window's Exit from every
// window); its description names them already.
void ClickOnKeysIn(QWidget* window, QAbstractButton* button,
                   std::initializer_list<QKeySequence> keys);

// Runs action, as it is, on each of the keys in window. Wiring::onKeys puts the guard around it.
void AddShortcuts(QWidget* window, std::initializer_list<QKeySequence> keys,
                  const std::function<void()>& action);

// "Клавиша F5" or "Клавиши F5, Enter", as the accessible description says it.
QString KeysDescription(std::initializer_list<QKeySequence> keys);

// The keys bound in window by the functions above, each once, in the order first bound; for
// the test that holds the documented key tables against the windows.
QList<QKeyCombination> KeysBoundIn(const QWidget* window);

}  // namespace platform
