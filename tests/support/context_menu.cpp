#include "context_menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <algorithm>

#include "modal.h"

namespace support {

bool PasteFromContextMenu(QWidget* target, const QString& text, QContextMenuEvent::Reason reason) {
  QGuiApplication::clipboard()->setText(text);
  bool pasted = false;
  ModalAnswer answer = AnswerPopup([&pasted](QWidget* popup) {
    auto* menu = qobject_cast<QMenu*>(popup);
    const QList<QAction*> actions = menu ? menu->actions() : QList<QAction*>();
    const auto paste = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
      return action->text().startsWith(QStringLiteral("&Paste"));
    });
    if (paste == actions.end()) {
      popup->close();
      return;
    }
    // Chosen with the keyboard, as the menu lets a user choose: it hides, then acts.
    menu->setActiveAction(*paste);
    QTest::keyClick(menu, Qt::Key_Return);
    pasted = true;
  });
  const QPoint at(5, target->height() / 2);
  QContextMenuEvent event(reason, at, target->mapToGlobal(at));
  QApplication::sendEvent(target, &event);
  // A menu that pops up without a loop of its own is answered from this one.
  for (int pass = 0; pass < 60 && !answer.answered(); ++pass) QCoreApplication::processEvents();
  answer.cancel();
  return pasted;
}

}  // namespace support
