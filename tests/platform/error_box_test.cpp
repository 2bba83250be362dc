#include "platform/error_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>

#include "tests/support/modal.h"
#include "tests/support/qt_printers.h"

namespace {

struct Seen {
  QString text;
  QString boxText;
  bool wrappedToItsWidth = false;
  bool allInView = false;
  bool scrolls = false;
  bool boxOnScreen = false;
};

Seen showAndLook(const QString& message) {
  Seen seen;
  support::AnswerModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    auto* view = box->findChild<QTextBrowser*>(QStringLiteral("ErrorBoxMessage"));
    ASSERT_NE(view, nullptr);
    seen.text = view->toPlainText();
    seen.boxText = box->text();
    const QSizeF document = view->document()->size();
    seen.wrappedToItsWidth = document.width() <= view->viewport()->width();
    seen.allInView = document.height() <= view->viewport()->height();
    seen.scrolls = view->verticalScrollBar()->maximum() > 0;
    seen.boxOnScreen =
        box->screen()->availableGeometry().size().boundedTo(box->size()) == box->size();
    box->button(QMessageBox::Ok)->click();
  });
  platform::ShowErrorBox(QStringLiteral("Zerniks"), message);
  return seen;
}

TEST(ErrorBox, ShowsAWordLongerThanTheBoxWrappedAndWhole) {
  const QString message =
      u'\'' + QString(300, u'7') + QStringLiteral("' is not a valid floating point value.");
  const Seen seen = showAndLook(message);
  EXPECT_EQ(seen.text, message);
  EXPECT_EQ(seen.boxText, message);  // what copying the box and a screen reader read
  EXPECT_TRUE(seen.wrappedToItsWidth);
  EXPECT_TRUE(seen.allInView);
  EXPECT_FALSE(seen.scrolls);
  EXPECT_TRUE(seen.boxOnScreen);
}

TEST(ErrorBox, ScrollsAMessageTallerThanHalfTheScreenAndStaysOnIt) {
  const QString message = u'\'' + QString(40000, u'x') + QStringLiteral("' is not a valid value.");
  const Seen seen = showAndLook(message);
  EXPECT_EQ(seen.text, message);
  EXPECT_TRUE(seen.wrappedToItsWidth);
  EXPECT_TRUE(seen.scrolls);
  EXPECT_TRUE(seen.boxOnScreen);
}

TEST(ErrorBox, AShortMessageTakesOneLine) {
  const QString message = QStringLiteral("'abc' is not a valid floating point value.");
  support::AnswerModal([&](QWidget* modal) {
    auto* view = modal->findChild<QTextBrowser*>(QStringLiteral("ErrorBoxMessage"));
    ASSERT_NE(view, nullptr);
    EXPECT_LT(view->document()->size().height(), 2 * view->fontMetrics().lineSpacing());
    qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
  });
  platform::ShowErrorBox(QStringLiteral("Zerniks"), message);
}

}  // namespace
