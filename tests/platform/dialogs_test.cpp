/*
 * Checks what the text prompt returns for each way of ending its modal dialog: the edited text on
 * OK, the caller's default otherwise.
 */
#include "platform/widgets/dialogs.h"

#include <gtest/gtest.h>

#include "tests/support/qt_printers.h"

#include "tests/support/modal.h"

namespace {

TEST(AskText, OkGivesTheEditedTextCancelGivesTheDefault) {
  QString answer;
  const auto accepted = support::AcceptInputDialog(
      "17", [&] { answer = platform::AskText(nullptr, "Отчет", "Номер ячейки", "1"); });
  EXPECT_TRUE(accepted.shown);
  EXPECT_EQ(accepted.caption, QStringLiteral("Отчет"));
  EXPECT_EQ(accepted.text, QStringLiteral("Номер ячейки"));
  EXPECT_EQ(answer, QStringLiteral("17"));

  // The variable still holds "17" from the accepted run, so reading "1" afterwards proves that
  // this call gave back its default.
  const auto cancelled = support::CancelInputDialog(
      [&] { answer = platform::AskText(nullptr, "Отчет", "Номер ячейки", "1"); });
  EXPECT_TRUE(cancelled.shown);
  EXPECT_EQ(answer, QStringLiteral("1"));

  // Closing it is the same as Cancel.
  support::AnswerModal([](QWidget* modal) { modal->close(); });
  EXPECT_EQ(platform::AskText(nullptr, "Отчет", "Номер ячейки", "5"), QStringLiteral("5"));
}

}  // namespace
