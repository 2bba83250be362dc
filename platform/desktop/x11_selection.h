#pragma once
// Reads the clipboard or the primary selection that another program owns as the UTF-8 bytes it
// sends, on an X connection of its own, and keeps and makes text of only as much of them as a
// field can take: Qt's clipboard makes a QString of the whole text, for 100 MB 190 ms and 250 MB
// of memory at its peak, where a field keeps at most 32767 characters. It does not read a
// selection the program owns, nor any on a platform other than X11, nor another type of text.

#include <QByteArrayView>
#include <QClipboard>
#include <QString>
#include <optional>

namespace platform::x11 {

// At most `atMost` UTF-16 units from the start of the text that the selection's owner sends as
// UTF8_STRING, as Qt's clipboard would read them, and an empty text when the owner stops
// answering for 5 s, as Qt's gives. Nothing, for Qt's clipboard to read, when not on X11, when
// the program owns the selection, or when no program does or its owner sends no such text.
std::optional<QString> ForeignSelectionText(QClipboard::Mode mode, qsizetype atMost);

// The first `atMost` UTF-16 units of UTF-8 text, as QString::fromUtf8 makes them of all of it,
// from no more than its first BytesForUtf8Prefix(atMost) bytes.
QString Utf8Prefix(QByteArrayView bytes, qsizetype atMost);
qsizetype BytesForUtf8Prefix(qsizetype atMost);

}  // namespace platform::x11
