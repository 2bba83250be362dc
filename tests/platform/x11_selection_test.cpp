#include "platform/desktop/x11_selection.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "tests/support/qt_printers.h"

namespace {

using platform::x11::BytesForUtf8Prefix;
using platform::x11::Utf8Prefix;

// The start of a huge text, made of only the bytes a field's room needs, is the start that
// QString::fromUtf8 makes of all of it, wherever the bytes it is given end.
TEST(Utf8Prefix, IsTheStartOfTheWholeTextFromTheBytesItNeeds) {
  struct Case {
    const char* what;
    QByteArray repeated;
  };
  const Case cases[] = {
      {"one byte a character", "ab1 "},
      {"two, Cyrillic", "Зерникс "},
      {"three", "€中"},
      {"four: two units a character, a pair cut at the end", "a\xF0\x9F\x98\x80"},
      {"bytes that begin no character, and one that ends none", "x\x80\xBF\xFF\xE2\x82"},
  };
  for (const Case& c : cases) {
    for (const qsizetype atMost : {1, 2, 5, 32768}) {
      SCOPED_TRACE(testing::Message() << c.what << ", " << atMost << " units");
      const QByteArray whole = c.repeated.repeated(40000);
      const QByteArray head = whole.first(BytesForUtf8Prefix(atMost));
      EXPECT_EQ(Utf8Prefix(head, atMost), QString::fromUtf8(whole).left(atMost));
    }
  }
  EXPECT_EQ(Utf8Prefix("short", 100), QStringLiteral("short")) << "a text shorter than asked";
}

}  // namespace
