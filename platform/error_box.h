#pragma once
// The modal error box: the message, the caption, an error icon and one OK button. It shows
// the whole message, however long, wrapped to the box's width (inside a word too, since a
// message may quote a long text with no blank in it) and scrolled once it passes half the
// screen's height. It decides nothing about when a box is shown; ErrorGuard does.

#include <QString>

namespace platform {

// Returns once the user has closed the box.
void ShowErrorBox(const QString& caption, const QString& message);

}  // namespace platform
