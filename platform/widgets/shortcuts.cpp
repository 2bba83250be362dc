#include "platform/widgets/shortcuts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <utility>

namespace platform {

namespace {

constexpr const char* kWindowKeysProperty = "zerniksWindowKeys";

// The keys of one window. They act on the key press itself, as the control in focus receives
// it, not as QShortcut does before the press is delivered: a screen reader's key listener sees
// every press first (Qt's bridge holds the press back until the listener has answered), so the
// reader keeps its own keys (keypad Enter, Insert with another key) and a key pressed after
// typing acts after what was typed. Without a reader the press arrives at once, as before.
class WindowKeys : public QObject {
 public:
  explicit WindowKeys(QWidget* window) : QObject(window), window_(window) {}

  void add(QKeyCombination key, std::function<void()> action) {
    watchControls();
    bindings_.append({key, std::move(action)});
  }

  QList<QKeyCombination> keys() const {
    QList<QKeyCombination> keys;
    for (const Binding& binding : bindings_)
      if (!keys.contains(binding.key)) keys.append(binding.key);
    return keys;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* press = static_cast<QKeyEvent*>(event);
    // A keypad key is the same key for a binding, as it is for QShortcut.
    const QKeyCombination pressed(press->modifiers() & ~Qt::KeypadModifier, Qt::Key(press->key()));
    for (const Binding& binding : std::as_const(bindings_)) {
      if (binding.key != pressed) continue;
      // The control keeps a key it claims as its own, as from a shortcut: a field its Ctrl+C
      // while it shows a selection.
      QKeyEvent claim(QEvent::ShortcutOverride, press->key(), press->modifiers(), press->text(),
                      press->isAutoRepeat(), press->count());
      claim.ignore();
      QCoreApplication::sendEvent(watched, &claim);
      if (claim.isAccepted()) return false;
      // A held key is one press, as a held mouse button is.
      if (!press->isAutoRepeat()) binding.action();
      press->accept();
      return true;
    }
    return false;
  }

 private:
  struct Binding {
    QKeyCombination key;
    std::function<void()> action;
  };

  // A press goes to the control in focus and on to its parents while they leave it; the keys
  // watch every control of the window, so they act where the press first arrives.
  void watchControls() {
    if (!window_) return;
    window_->installEventFilter(this);
    for (QWidget* control : window_->findChildren<QWidget*>())
      if (control->window() == window_) control->installEventFilter(this);
  }

  QPointer<QWidget> window_;
  QList<Binding> bindings_;
};

WindowKeys* KeysOf(QWidget* window) {
  auto* keys = qvariant_cast<QObject*>(window->property(kWindowKeysProperty));
  if (keys == nullptr) {
    keys = new WindowKeys(window);
    window->setProperty(kWindowKeysProperty, QVariant::fromValue<QObject*>(keys));
  }
  return static_cast<WindowKeys*>(keys);
}

}  // namespace

QString KeysDescription(std::initializer_list<QKeySequence> keys) {
  QStringList names;
  for (const QKeySequence& key : keys) names << key.toString(QKeySequence::NativeText);
  return (names.size() == 1 ? QStringLiteral("Клавиша ") : QStringLiteral("Клавиши ")) +
         names.join(QStringLiteral(", "));
}

QList<QKeyCombination> KeysBoundIn(const QWidget* window) {
  const auto* keys = static_cast<const WindowKeys*>(
      qvariant_cast<QObject*>(window->property(kWindowKeysProperty)));
  return keys ? keys->keys() : QList<QKeyCombination>();
}

void ClickOnKeys(QAbstractButton* button, std::initializer_list<QKeySequence> keys) {
  // click() rather than the button's own shortcut, whose animated click runs the handler only
  // 100 ms later.
  AddShortcuts(button->window(), keys, [button] { button->click(); });
  button->setAccessibleDescription(KeysDescription(keys));
}

void ClickOnKeysIn(QWidget* window, QAbstractButton* button,
                   std::initializer_list<QKeySequence> keys) {
  AddShortcuts(window, keys, [button = QPointer<QAbstractButton>(button)] {
    if (button) button->click();
  });
}

void AddShortcuts(QWidget* window, std::initializer_list<QKeySequence> keys,
                  const std::function<void()>& action) {
  WindowKeys* windowKeys = KeysOf(window);
  for (const QKeySequence& key : keys) windowKeys->add(key[0], action);
}

}  // namespace platform
