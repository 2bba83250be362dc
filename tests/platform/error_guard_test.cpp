#include "platform/guard/error_guard.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>

#include <QPushButton>
#include <stdexcept>
#include <string>
#include "platform/guard/error_box.h"

#include "platform/widgets/controls.h"
#include "tests/support/modal.h"
#include "tests/support/qt_printers.h"
#include "tests/support/shown_boxes.h"

namespace {

using platform::ErrorGuard;
using support::AcceptErrorBox;

void fail(const char* message) {
  throw std::runtime_error(message);
}

TEST(ErrorGuardFullStop, AppendsOnlyAfterCodesAboveTheFullStop) {
  struct Case {
    const char* message;
    const char* shown;
  };
  const Case cases[] = {
      {"", ""},           // empty stays empty
      {"abc", "abc."},    // a letter
      {"abc.", "abc."},   // already ends in one
      {"abc!", "abc!"},   // '!' is below '.'
      {"abc)", "abc)"},   // ')' is below '.'
      {"abc ", "abc "},   // a blank is below '.'
      {"abc-", "abc-"},   // '-' is just below
      {"abc/", "abc/."},  // '/' is just above
      {"9", "9."},        // digits are above
      {"ключ", "ключ."},  // any non-ASCII letter is above
      {"'x' is not a valid floating point value", "'x' is not a valid floating point value."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ErrorGuard::withFullStop(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown))
        << c.message;
}

TEST(ErrorGuardBox, IsACriticalBoxWithTheTitleAndOneOkButton) {
  ErrorGuard guard(QStringLiteral("Zerniks"));
  bool critical = false;
  int buttons = 0;
  QString text;
  support::ModalAnswer answer = support::AnswerModal([&](QWidget* modal) {
    auto* box = qobject_cast<platform::ErrorBox*>(modal);
    ASSERT_NE(box, nullptr);
    const auto* icon = box->findChild<QLabel*>(QStringLiteral("ErrorBoxIcon"));
    critical = icon && !icon->pixmap().isNull();
    buttons = static_cast<int>(box->findChildren<QAbstractButton*>().size());
    text = box->windowTitle() + u'|' + box->message();
    EXPECT_TRUE(guard.boxOpen());
    box->okButton()->click();
  });
  guard.run([] { fail("'абв' is not a valid floating point value"); });
  EXPECT_TRUE(answer.answered());
  EXPECT_TRUE(critical);
  EXPECT_EQ(buttons, 1);
  EXPECT_EQ(text, QString::fromUtf8("Zerniks|'абв' is not a valid floating point value."));
  EXPECT_FALSE(guard.boxOpen());
}

TEST(ErrorGuardBox, HandlerStopsAtTheThrowAndWhatRanStaysDone) {
  ErrorGuard guard(QStringLiteral("t"));
  int steps = 0;
  const auto seen = AcceptErrorBox([&] {
    guard.run([&] {
      ++steps;
      fail("x");
      ++steps;
    });
  });
  EXPECT_TRUE(seen.shown);
  EXPECT_EQ(steps, 1);
}

TEST(ErrorGuardBox, ShowsSomethingForExceptionsThatAreNotStdExceptions) {
  ErrorGuard guard(QStringLiteral("t"));
  const auto seen = AcceptErrorBox([&] { guard.run([] { throw 42; }); });
  EXPECT_TRUE(seen.shown);
  EXPECT_FALSE(seen.text.isEmpty());
}

// Arms an answer that, inside the open box, runs during() and then presses OK.
support::ModalAnswer answerAfter(const std::function<void()>& during) {
  return support::AnswerModal([during](QWidget* modal) {
    during();
    qobject_cast<platform::ErrorBox*>(modal)->okButton()->click();
  });
}

TEST(ErrorGuardBox, NothingIsShownWhileABoxIsOpenButLaterErrorsShowAgain) {
  ErrorGuard guard(QStringLiteral("t"));
  const support::ShownBoxes boxes(guard);
  bool timerFailing = false;
  // The inner errors come up inside the first box's loop, as a timer's would.
  const auto answer = answerAfter([&] {
    guard.run([] { fail("second"); });
    guard.runPeriodic(timerFailing, [] { fail("third"); });
  });
  guard.run([] { fail("first"); });
  EXPECT_TRUE(answer.answered());
  EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("first.")});

  // A button, a field or the mouse failing the same way again shows again.
  const auto again = AcceptErrorBox([&] { guard.run([] { fail("first"); }); });
  EXPECT_EQ(again.text, QStringLiteral("first."));
}

TEST(ErrorGuardStorm, APeriodicSourceShowsOnceUntilItRunsCleanly) {
  ErrorGuard guard(QStringLiteral("t"));
  bool key = false;
  bool other = false;
  struct Step {
    bool* failing;
    const char* failure;  // null: the handler succeeds
    bool boxExpected;
  };
  const Step steps[] = {
      {&key, "bad key", true},        // first failure shows
      {&key, "bad key", false},       // the same again: quiet
      {&key, "another text", false},  // whatever the message
      {&other, "bad entry", true},    // another source has its own state
      {&key, nullptr, false},         // one clean run ...
      {&key, "bad key", true},        // ... and the next failure shows again
      {&other, "bad entry", false},   // the other source is still failing
  };
  int index = 0;
  for (const Step& step : steps) {
    const auto seen = AcceptErrorBox([&] {
      guard.runPeriodic(*step.failing, [&] {
        if (step.failure) fail(step.failure);
      });
    });
    EXPECT_EQ(seen.shown, step.boxExpected) << "step " << index;
    ++index;
  }
}

TEST(ErrorGuardStorm, AFailureSwallowedByAnOpenBoxCountsAsShown) {
  ErrorGuard guard(QStringLiteral("t"));
  const support::ShownBoxes boxes(guard);
  bool timerFailing = false;
  answerAfter([&] { guard.runPeriodic(timerFailing, [] { fail("tick"); }); });
  guard.run([] { fail("button"); });
  const auto later = AcceptErrorBox([&] { guard.runPeriodic(timerFailing, [] { fail("tick"); }); });
  EXPECT_FALSE(later.shown);
  EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("button.")});
}

}  // namespace
