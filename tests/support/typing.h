#pragma once
// Types text into a widget one character at a time, as a keyboard would: a key press and
// release per character, carrying that character. QTest::keyClicks cannot do this for
// Cyrillic (it asserts on non-ASCII). It does not move the focus or open any input method.

#include <QString>
#include <QWidget>

namespace support {

void TypeText(QWidget* widget, const QString& text);

}  // namespace support
