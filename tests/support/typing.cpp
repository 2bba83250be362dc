#include "typing.h"

#include <QChar>
#include <QTest>

namespace support {

void TypeText(QWidget* widget, const QString& text) {
  for (const char32_t codePoint : text.toUcs4()) {
    const QString character = QString::fromUcs4(&codePoint, 1);
    // Desktop platforms report a letter key by the code of its upper-case form.
    const auto key = static_cast<Qt::Key>(QChar::toUpper(codePoint));
    QTest::sendKeyEvent(QTest::Press, widget, key, character, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, key, character, Qt::NoModifier);
  }
}

}  // namespace support
