#include <QInputDialog>

#include "windows_fixture.h"

namespace {

using ReportWindowTest = WindowsTest;

const QString kTitle = "            ~ОТЧЕТ~       \n";

// Accepts the report question with whatever it proposes and returns what it showed.
support::ModalSeen AcceptDefault(const std::function<void()>& opening) {
  support::ModalSeen seen;
  const support::ModalAnswer answer = support::AnswerModal([&seen](QWidget* modal) {
    auto* dialog = qobject_cast<QInputDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    seen = {true, dialog->windowTitle(), dialog->textValue()};
    dialog->accept();
  });
  opening();
  return seen;
}

TEST_F(ReportWindowTest, ReportBeforeAnyAcceptanceDefaultsToSlotZero) {
  const support::ModalSeen seen = AcceptDefault([] { click(Form1->SpeedButton2); });
  EXPECT_EQ(seen.caption, "Вопрос на засыпку");
  EXPECT_EQ(seen.text, "0") << "the default answer";
  EXPECT_EQ(Form4->Label1->text(), kTitle +
                                       "Случайное число №0 = 0\n"
                                       "Способ генерирования - \n"
                                       "Скорость - 50 Случайников\n");
  EXPECT_TRUE(Form4->isVisible());
  click(Form4->SpeedButton1);
  EXPECT_FALSE(Form4->isVisible());
}

TEST_F(ReportWindowTest, ReportTextFollowsTheSlotAndTheCurrentMethod) {
  struct Case {
    const char* what;
    QString method;  // chosen after the numbers were drawn; empty keeps the setting method
    QString answer;  // empty: Cancel
    QString text;
  };
  const Case cases[] = {
      {"setting method, speed 50", "", "2",
       "Случайное число №2 = 986\nСпособ генерирования - По установке\n"
       "Скорость - 50 Случайников\n"},
      {"Cancel reports the latest slot", "", "",
       "Случайное число №6 = 843\nСпособ генерирования - По установке\n"
       "Скорость - 50 Случайников\n"},
      {"time method: four lines", "По времени", "3",
       "Случайное число №3 = 712\nСпособ генерирования - По установке\n"
       "Скорость -  не имеет значения\nВремени прошло 0 секунд(ы/а)"},
      {"combined: the masked speed field", "Комби", "4",
       "Случайное число №4 = 286\nСпособ генерирования - По установке\n"
       "Скорость - @@__@@ Случайников\n"},
      {"mouse method", "По движениям", "1",
       "Случайное число №1 = 549\nСпособ генерирования - По установке\n"
       "Скорость -  не имеет значения\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    startThreeDigits();
    advance(8 * kTickMs);
    if (!c.method.isEmpty()) pick(c.method);
    click(Form1->SpeedButton6);  // sampling runs, so the report has something to stop
    const auto report = [] { click(Form1->SpeedButton2); };
    const support::ModalSeen seen = c.answer.isEmpty()
                                        ? support::CancelInputDialog(report)
                                        : support::AcceptInputDialog(c.answer, report);
    EXPECT_EQ(seen.text, "Номер числа");
    EXPECT_EQ(Form4->Label1->text(), kTitle + c.text);
    EXPECT_TRUE(Form4->isVisible());
    EXPECT_FALSE(Form1->Timer1->isEnabled());
    EXPECT_FALSE(Form1->Timer3->isEnabled());
  }
}

TEST_F(ReportWindowTest, NonNumericAnswerCostsOneBoxAndLeavesTheReportWindow) {
  startThreeDigits();
  advance(3 * kTickMs);
  const support::ModalAnswer answer = support::AnswerModal([](QWidget* modal) {
    auto* dialog = qobject_cast<QInputDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->setTextValue("abc");
    dialog->accept();
  });
  const support::ModalSeen box = support::AcceptErrorBox([] { click(Form1->SpeedButton2); });
  EXPECT_TRUE(answer.answered());
  EXPECT_EQ(box.text, "'abc' is not a valid floating point value.");
  EXPECT_EQ(newBoxes().size(), 1);
  EXPECT_FALSE(Form4->isVisible());
  EXPECT_EQ(Form4->Label1->text(), "");
  EXPECT_FALSE(Form1->Timer1->isEnabled()) << "sampling stays stopped";
}

}  // namespace
