#pragma once
// Keyboard shortcuts that no window shows. A button's keys click it: the handler its mouse
// click runs, through the same guard, and nothing while the button is disabled. The keys are
// named in the button's accessible description, so a screen reader tells them. A window's
// own keys (Esc, Ctrl+C) run a function instead. Keys are active while their window is.

#include <QAbstractButton>
#include <QKeySequence>
#include <QWidget>
#include <functional>
#include <initializer_list>

namespace platform {

void ClickOnKeys(QAbstractButton* button, std::initializer_list<QKeySequence> keys);

void RunOnKeys(QWidget* window, std::initializer_list<QKeySequence> keys,
               const std::function<void()>& action);

// "Клавиша F5" or "Клавиши F5, Enter", as the accessible description says it.
QString KeysDescription(std::initializer_list<QKeySequence> keys);

}  // namespace platform
