/*
 * Pins down the report text and the steps around it. ComposeReport takes the value, method name
 * and seconds from a history slot, but the method now in the box decides how the speed line reads
 * and whether a seconds line follows. Report stops sampling and the time follower, asks for a
 * number with LatestSlot as the default, converts the answer into ReportNumber and shows the text.
 * The fixture tests check these steps through the fake window's fields and log.
 */
#include "engine/report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/methods.h"
#include "engine/sampling_tick.h"
#include "engine/text_conversion.h"
#include "engine_fixture.h"

namespace engine::testing {
namespace {

// The report is compared character for character, so the padding spaces and the line feed count.
constexpr std::string_view kTitle = "            ~ОТЧЕТ~       \n";

TEST(ComposeReportTest, Texts) {
  GeneratorState state;
  // The two slots differ in value, method and seconds, so a case whose box names another method
  // shows which lines come from the slot.
  state.RecordAcceptance(549, "По установке", 3);
  state.RecordAcceptance(17, "По времени", 12);
  struct Case {
    std::int32_t number;
    std::string_view methodBox;
    std::string_view speedField;
    std::string expected;
  };
  const Case cases[] = {
      {1, kMethodBySetting, "50",  // the speed field's text
       std::string(kTitle) +
           "Случайное число №1 = 549\nСпособ генерирования - По установке\nСкорость - 50 "
           "Случайников\n"},
      {2, kMethodByTime, "@@__@@",  // speed has no meaning; the seconds line has no final LF
       std::string(kTitle) +
           "Случайное число №2 = 17\nСпособ генерирования - По времени\nСкорость -  не имеет "
           "значения\nВремени прошло 12 секунд(ы/а)"},
      {1, kMethodByTime, "",  // the box's method, not the slot's, picks the lines
       std::string(kTitle) +
           "Случайное число №1 = 549\nСпособ генерирования - По установке\nСкорость -  не "
           "имеет значения\nВремени прошло 3 секунд(ы/а)"},
      {2, kMethodByMouse, "@@__@@",  // no meaning, and no seconds line
       std::string(kTitle) +
           "Случайное число №2 = 17\nСпособ генерирования - По времени\nСкорость -  не имеет "
           "значения\n"},
      {1, kMethodCombined, "@@__@@",  // the disabled field's text is reported as the speed
       std::string(kTitle) +
           "Случайное число №1 = 549\nСпособ генерирования - По установке\nСкорость - @@__@@ "
           "Случайников\n"},
      {0, kMethodBySetting, "50",  // slot 0 is always empty
       std::string(kTitle) +
           "Случайное число №0 = 0\nСпособ генерирования - \nСкорость - 50 Случайников\n"},
      {-4, kMethodBySetting, "50",  // outside the table: an empty slot
       std::string(kTitle) +
           "Случайное число №-4 = 0\nСпособ генерирования - \nСкорость - 50 Случайников\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.number << ", " << c.methodBox);
    EXPECT_EQ(ComposeReport(state, c.number, c.methodBox, c.speedField), c.expected);
  }
}

using ReportTest = EngineFixture;

TEST_F(ReportTest, AsksStopsAndShows) {
  window.sampling = window.timeFollower = true;
  Report(context);
  EXPECT_EQ(window.askedCaption, "Вопрос на засыпку");
  EXPECT_EQ(window.askedPrompt, "Номер числа");
  EXPECT_EQ(window.askedDefault, "0");
  // The stop pair must appear twice, before the question and after the report; the final flags
  // alone could not show that.
  EXPECT_EQ(window.log, (std::vector<std::string>{"sampling off", "follower off", "ask",
                                                  "report shown", "sampling off", "follower off"}));
  EXPECT_EQ(state.ReportNumber, 0);
  EXPECT_EQ(window.reportText,
            std::string(kTitle) +
                "Случайное число №0 = 0\nСпособ генерирования - \nСкорость - 50 Случайников\n");
}

TEST_F(ReportTest, CancelReportsTheLatestSlot) {
  type("3");
  Generate(context);
  // At bound 1000 the draws are 549, 986 and 712, all above 100, and the rolls 0, 4 and 44 are
  // below speed 50, so each tick accepts and slot 3 holds 712.
  for (int i = 0; i < 3; ++i) SamplingTick(context);
  ASSERT_EQ(state.LatestSlot, 3);
  Report(context);
  EXPECT_EQ(window.askedDefault, "3");
  EXPECT_EQ(state.ReportNumber, 3);
  EXPECT_NE(window.reportText.find("Случайное число №3 = 712\n"), std::string::npos);
  EXPECT_FALSE(window.sampling);
}

TEST_F(ReportTest, AnswerThatIsNotANumberLeavesTheWindowUntouched) {
  window.sampling = window.timeFollower = true;
  window.reportText = "earlier report";
  window.reportAnswer = "три";
  state.ReportNumber = 9;
  try {
    Report(context);
    ADD_FAILURE() << "the answer was accepted";
  } catch (const ConversionError& error) {
    EXPECT_STREQ(error.what(), "'три' is not a valid floating point value");
  }
  // The conversion throws after the first stops but before ReportNumber is stored or a report is
  // shown, so both earlier values survive.
  EXPECT_EQ(window.reportText, "earlier report");
  EXPECT_FALSE(window.sampling);
  EXPECT_FALSE(window.timeFollower);
  EXPECT_EQ(state.ReportNumber, 9);
}

TEST_F(ReportTest, TypedAnswerUsesTheSeparator) {
  context.decimalSeparator = ",";
  state.RecordAcceptance(42, "Комби", 1);
  state.RecordAcceptance(43, "Комби", 2);
  // The surrounding spaces are accepted and 1,9 is cut to 1; rounding would give 2 and report the
  // 43 in slot 2.
  window.reportAnswer = " 1,9 ";
  Report(context);
  EXPECT_EQ(state.ReportNumber, 1);
  EXPECT_NE(window.reportText.find("№1 = 42\n"), std::string::npos);
}

}  // namespace
}  // namespace engine::testing
