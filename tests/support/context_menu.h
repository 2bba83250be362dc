#pragma once
// Pastes through a field's own context menu as a user does: the menu event goes to the widget
// that a right-click lands on (for a combo box, its line edit) or, for the Menu key, to the
// widget with the focus, by QApplication as Qt delivers it; then Paste is chosen in the menu
// that comes up. It does not move the pointer or the focus.

#include <QContextMenuEvent>
#include <QString>
#include <QWidget>

namespace support {

// Puts text on the clipboard and pastes it; false when no menu with a Paste came up.
bool PasteFromContextMenu(QWidget* target, const QString& text,
                          QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse);

}  // namespace support
