#pragma once
// BoundUndo keeps what a line edit remembers for Undo within a bound. Qt's line edit remembers
// every character each edit put in or took out, about 20 bytes apiece, for as long as it lives,
// and nothing in this program clears a field the user edits: each paste of a long text over a
// long text would stay in memory for good. It does not change what Undo does within the bound.
// Qt 6.4 and 6.8: TextInputTest.RepeatedHugePastesLeaveMemoryWhereTheFirstOnesLeftIt fails
// without it.

#include <QLineEdit>

class QMenu;

namespace platform {

// Once the user's edits since the field last forgot have taken out and put in more characters
// than the field can hold, counted as Qt remembers them (a paste over a selection counts the
// selection and the paste, however alike they are), it forgets them: Undo then starts again
// from the text as it stands.
void BoundUndo(QLineEdit* field);

// A paste of `text` over the field's selection, or at its cursor, that the field must cut to
// its room or that would change more characters than the field holds is made here: cut to the
// room, the cursor after it, one change of the user's, and nothing for Undo, which would forget
// it at once anyway. Qt's line edit would remember it a character at a time, and the room it
// took for that stays taken for as long as the field lives: 2 MB for a full field pasted over;
// and Qt's paste would read a huge text from the clipboard again, whole. With no room and
// nothing selected it changes nothing, as Qt's paste would not. Returns whether it made the
// paste; a paste that fits is the caller's to make as Qt does, with its Undo.
bool PasteBeyondUndo(QLineEdit* field, const QString& text);
// The same for the paste that the key asks for (Ctrl+V, Shift+Insert), or the middle button's
// paste of the selection on release; true when the event is done with.
bool PasteKeyBeyondUndo(QLineEdit* field, QKeyEvent* event);
bool MiddleButtonPasteBeyondUndo(QLineEdit* field, QMouseEvent* event);
// The same for the Paste of the field's own context menu (createStandardContextMenu), which
// is made here as the keys make theirs.
void PasteFromMenuBeyondUndo(QLineEdit* field, QMenu* menu);

}  // namespace platform
