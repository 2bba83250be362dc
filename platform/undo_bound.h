#pragma once
// BoundUndo keeps what a line edit remembers for Undo within a bound. Qt's line edit remembers
// every character each edit put in or took out, about 20 bytes apiece, for as long as it lives,
// and nothing in this program clears a field the user edits: each paste of a long text over a
// long text would stay in memory for good. It does not change what Undo does within the bound.

#include <QLineEdit>

namespace platform {

// Once the user's edits since the field last forgot have changed more characters than the
// field can hold, it forgets them: Undo then starts again from the text as it stands.
void BoundUndo(QLineEdit* field);

}  // namespace platform
