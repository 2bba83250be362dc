/*
 * Checks the modal error box while it is open, the shortening of long messages by itself, and the
 * layout side by side with a stock QMessageBox. An open box blocks its caller, so the tests that
 * show one first arm a callback for the modal loop to run. The callback inspects the box and
 * clicks OK, and only then does the showing call return, with the findings ready to compare.
 */
#include "platform/guard/error_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>

#include "tests/support/modal.h"
#include "tests/support/qt_printers.h"

namespace {

using platform::ErrorBox;

// The flags start false, so if the callback stops before it measures, the checks that expect true
// fail.
struct Seen {
  QString text;
  QString message;
  bool wrappedToItsWidth = false;
  bool allInView = false;
  bool scrolls = false;
  bool boxOnScreen = false;
};

// The findings are copied out while the box is open. ASSERT_NE needs a function returning void, so
// it can stand in the lambda but not in this function's own body.
Seen showAndLook(const QString& message) {
  Seen seen;
  support::AnswerModal([&](QWidget* modal) {
    auto* box = qobject_cast<ErrorBox*>(modal);
    ASSERT_NE(box, nullptr);
    auto* view = box->findChild<QTextBrowser*>(QStringLiteral("ErrorBoxMessage"));
    ASSERT_NE(view, nullptr);
    seen.text = view->toPlainText();
    seen.message = box->message();
    const QSizeF document = view->document()->size();
    // A word that could not be broken would make the laid-out document wider than the viewport.
    seen.wrappedToItsWidth = document.width() <= view->viewport()->width();
    seen.allInView = document.height() <= view->viewport()->height();
    seen.scrolls = view->verticalScrollBar()->maximum() > 0;
    // boundedTo takes the smaller width and the smaller height, so the result equals the box's
    // size only if the box is neither wider nor taller than the available area.
    seen.boxOnScreen =
        box->screen()->availableGeometry().size().boundedTo(box->size()) == box->size();
    box->okButton()->click();
  });
  platform::ShowErrorBox(QStringLiteral("Zerniks"), message);
  return seen;
}

// The 300 digits offer no place to break between words, so the line has to break inside the
// number.
TEST(ErrorBox, ShowsAWordLongerThanTheBoxWrappedAndWhole) {
  const QString message =
      u'\'' + QString(300, u'7') + QStringLiteral("' is not a valid floating point value.");
  const Seen seen = showAndLook(message);
  EXPECT_EQ(seen.text, message);
  EXPECT_EQ(seen.message, message);
  EXPECT_TRUE(seen.wrappedToItsWidth);
  EXPECT_TRUE(seen.allInView);
  EXPECT_FALSE(seen.scrolls);
  EXPECT_TRUE(seen.boxOnScreen);
}

TEST(ErrorBox, ScrollsAMessageTallerThanHalfTheScreenAndStaysOnIt) {
  QString message;
  for (int line = 0; line < 199; ++line) message += QStringLiteral("ab\n");
  message += QStringLiteral("the end.");
  // The message has 199 * 3 + 8 = 605 characters. It must stay within the limit, or it would be
  // shortened and might no longer need to scroll.
  ASSERT_LE(message.size(), ErrorBox::kLongestShownWhole);
  const Seen seen = showAndLook(message);
  EXPECT_EQ(seen.text, message);
  EXPECT_TRUE(seen.scrolls);
  EXPECT_TRUE(seen.boxOnScreen);
}

// The message has 1 + 32767 + 38 = 32806 characters. The first 600 are the quote and 599 digits,
// the last 200 are 162 digits and the 38 characters of words, which leaves out 32006.
TEST(ErrorBox, AVeryLongMessageShowsItsEndsAndHowMuchLiesBetween) {
  const QString words = QStringLiteral("' is not a valid floating point value.");
  const QString message = u'\'' + QString(32767, u'1') + words;
  const Seen seen = showAndLook(message);
  EXPECT_EQ(seen.message, message) << "the box keeps the whole message";
  // The number's digits are grouped by no-break spaces, which plain text gives as blanks.
  EXPECT_EQ(seen.text, ErrorBox::shownText(message).replace(QChar::Nbsp, u' '));
  EXPECT_TRUE(seen.text.startsWith(u'\'' + QString(599, u'1') + QStringLiteral(" … [")));
  EXPECT_TRUE(
      seen.text.endsWith(QStringLiteral("] … ") + QString(200 - words.size(), u'1') + words))
      << seen.text.right(300).toStdString();
  EXPECT_TRUE(seen.wrappedToItsWidth);
  EXPECT_TRUE(seen.boxOnScreen);
}

TEST(ErrorBox, ShownTextCutsOnlyWhatIsTooLongAndCountsCharacters) {
  struct Case {
    QString message;
    QString shown;
  };
  const QString word(1000, u'ж');
  // Outside the basic plane: two QChars each, one character.
  const QString clefs = QString::fromUcs4(U"\U0001D11E", 1).repeated(1001);
  // With 1001 characters, 600 stay at the front and 200 at the end, so 201 are left out. The clefs
  // give the same count from 2002 QChars: 1200 and 400 QChars are 600 and 200 whole characters,
  // and no surrogate pair is split.
  const Case cases[] = {
      {"", ""},
      {word, word},  // the longest shown whole
      {word + u'!',  // one more: 201 characters left out
       QString(600, u'ж') + QStringLiteral(" … [пропущено знаков: 201] … ") + QString(199, u'ж') +
           u'!'},
      {clefs,
       clefs.left(1200) + QStringLiteral(" … [пропущено знаков: 201] … ") + clefs.right(400)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.size());
    EXPECT_EQ(ErrorBox::shownText(c.message), c.shown);
  }
}

// Where Qt's own message box puts its parts, for the same caption and text.
struct Parts {
  QSize box;
  QRect icon;
  int textLeft = 0;
  QRect ok;
};

// The box is shown and its events processed before measuring, so that the layout has placed the
// children. Positions are relative to the box, so it doesn't matter where each window stands.
Parts partsOf(QDialog& box) {
  box.show();
  QCoreApplication::processEvents();
  Parts parts;
  parts.box = box.size();
  for (const QLabel* label : box.findChildren<QLabel*>())
    if (!label->pixmap().isNull()) parts.icon = QRect(label->mapTo(&box, QPoint()), label->size());
  // The text is a label without a pixmap in Qt's box and a text browser in ours; one search covers
  // both.
  for (const QWidget* text : box.findChildren<QWidget*>())
    if ((qobject_cast<const QLabel*>(text) &&
         qobject_cast<const QLabel*>(text)->pixmap().isNull()) ||
        qobject_cast<const QTextBrowser*>(text))
      parts.textLeft = text->mapTo(&box, QPoint()).x();
  const auto* ok = box.findChild<QPushButton*>();
  parts.ok = QRect(ok->mapTo(&box, QPoint()), ok->size());
  box.hide();
  return parts;
}

TEST(ErrorBox, LooksAsQtsOwnMessageBoxForAShortMessage) {
  const QString message = QStringLiteral("'abc' is not a valid floating point value.");
  QMessageBox qt(QMessageBox::Critical, QStringLiteral("Zerniks"), message, QMessageBox::Ok);
  ErrorBox ours(QStringLiteral("Zerniks"), message);
  const Parts expected = partsOf(qt);
  const Parts seen = partsOf(ours);
  EXPECT_EQ(seen.icon, expected.icon);
  EXPECT_EQ(seen.textLeft, expected.textLeft);
  // The text view measures a line a pixel or two wider than a label does; OK keeps its place
  // from the right edge.
  EXPECT_NEAR(seen.box.width(), expected.box.width(), 3);
  EXPECT_EQ(seen.box.height(), expected.box.height());
  // Measured from the right edge because the two widths may differ by up to 3 pixels, which would
  // shift a distance taken from the left.
  EXPECT_EQ(seen.box.width() - seen.ok.left(), expected.box.width() - expected.ok.left());
  EXPECT_EQ(seen.ok.top(), expected.ok.top());
  EXPECT_EQ(seen.ok.size(), expected.ok.size());

  const auto* icon = ours.findChild<QLabel*>(QStringLiteral("ErrorBoxIcon"));
  const int size = ours.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &ours);
  // QPixmap has no equality operator, so the pixels are compared as images.
  EXPECT_EQ(icon->pixmap().toImage(), ours.style()
                                          ->standardIcon(QStyle::SP_MessageBoxCritical)
                                          .pixmap(QSize(size, size), ours.devicePixelRatio())
                                          .toImage());
  EXPECT_TRUE(ours.okButton()->isDefault());
  EXPECT_EQ(ours.findChildren<QAbstractButton*>().size(), 1);
}

TEST(ErrorBox, IsAnAlertForScreenReaders) {
  ErrorBox box(QStringLiteral("Zerniks"), QStringLiteral("x."));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&box)->role(), QAccessible::AlertMessage);
}

TEST(ErrorBox, AShortMessageTakesOneLine) {
  const QString message = QStringLiteral("'abc' is not a valid floating point value.");
  support::AnswerModal([&](QWidget* modal) {
    auto* view = modal->findChild<QTextBrowser*>(QStringLiteral("ErrorBoxMessage"));
    ASSERT_NE(view, nullptr);
    // The document's height includes its margins, so a single line is recognised by being less
    // than two line spacings high.
    EXPECT_LT(view->document()->size().height(), 2 * view->fontMetrics().lineSpacing());
    qobject_cast<ErrorBox*>(modal)->okButton()->click();
  });
  platform::ShowErrorBox(QStringLiteral("Zerniks"), message);
}

}  // namespace
