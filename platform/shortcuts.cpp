#include "platform/shortcuts.h"

#include <QShortcut>

namespace platform {

QString KeysDescription(std::initializer_list<QKeySequence> keys) {
  QStringList names;
  for (const QKeySequence& key : keys) names << key.toString(QKeySequence::NativeText);
  return (names.size() == 1 ? QStringLiteral("Клавиша ") : QStringLiteral("Клавиши ")) +
         names.join(QStringLiteral(", "));
}

void ClickOnKeys(QAbstractButton* button, std::initializer_list<QKeySequence> keys) {
  // click() rather than the button's own shortcut, whose animated click runs the handler only
  // 100 ms later.
  AddShortcuts(button->window(), keys, [button] { button->click(); });
  button->setAccessibleDescription(KeysDescription(keys));
}

void AddShortcuts(QWidget* window, std::initializer_list<QKeySequence> keys,
                  const std::function<void()>& action) {
  for (const QKeySequence& key : keys) {
    auto* shortcut = new QShortcut(key, window);
    shortcut->setAutoRepeat(false);  // a held key is one press, as a held mouse button is
    QObject::connect(shortcut, &QShortcut::activated, window, action);
  }
}

}  // namespace platform
