#include <QTimer>
#include <vector>

#include "windows_fixture.h"

namespace {

using GenerationTest = WindowsTest;

// Answers the next modal box by letting `ms` of timer events pass under it, as a user reading
// it would, then pressing OK.
support::ModalAnswer CloseBoxAfter(qint64 ms) {
  return support::AnswerModal([ms](QWidget* modal) {
    support::TestApp().timers().advance(ms);
    modal->close();
  });
}

TEST_F(GenerationTest, RoadOfOneNumberShowsTheFixedSequence) {
  startThreeDigits();
  EXPECT_FALSE(Form1->SpeedButton3->isEnabled());
  std::vector<QString> shown;
  for (int tick = 0; tick < 8; ++tick) {
    advance(kTickMs);
    shown.push_back(Form1->Label2->text());
  }
  const std::vector<QString> expected{"549", "986", "712", "712", "286", "286", "800", "843"};
  EXPECT_EQ(shown, expected);
  EXPECT_TRUE(Form1->SpeedButton3->isEnabled());
  EXPECT_EQ(state.LatestSlot, 6);
  EXPECT_EQ(state.History[6].Method, "По установке");
  EXPECT_FALSE(Form2->isVisible()) << "a digit count was set";
  advance(kBeatMs);
  EXPECT_EQ(Form1->Label9->text(), "6");

  click(Form1->SpeedButton4);
  advance(1000);
  EXPECT_EQ(state.LatestSlot, 6) << "Stop halts sampling";
}

TEST_F(GenerationTest, MethodChangeSetsTheFields) {
  struct Case {
    const char* what;
    std::vector<QString> picks;
    QString typed;  // typed into the method box after the picks
    QString method;
    QString speed;
    bool speedEnabled;
    QString digits;
    bool digitsEnabled;
    QString caption;
  };
  const QString prompt = "Вводи !";
  const QString masked = "@@__@@";
  const Case cases[] = {
      {"combined", {"Комби"}, "", "Комби", masked, false, masked, false, "Кол-во знаков"},
      {"time", {"По времени"}, "", "По времени", masked, false, masked, false, "Кол-во знаков"},
      {"mouse",
       {"По движениям"},
       "",
       "По движениям",
       masked,
       false,
       masked,
       false,
       "Кол-во знаков"},
      {"key keeps the speed field",
       {"По ключу"},
       "",
       "По ключу",
       "50",
       true,
       "3",
       true,
       "Введите ключ"},
      {"setting after combined",
       {"Комби", "По установке"},
       "",
       "По установке",
       prompt,
       true,
       prompt,
       true,
       "Кол-во знаков"},
      {"typed completion",
       {},
       "По д",
       "По движениям",
       masked,
       false,
       masked,
       false,
       "Кол-во знаков"},
      {"typed text of no method",
       {"По ключу"},
       "abc",
       "abc",
       "50",
       true,
       "3",
       true,
       "Кол-во знаков"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    startThreeDigits();
    ASSERT_TRUE(Form1->Timer1->isEnabled());
    for (const QString& method : c.picks) pick(method);
    if (!c.typed.isEmpty()) typeMethod(c.typed);
    EXPECT_EQ(Form1->ComboBox1->text(), c.method);
    EXPECT_EQ(Form1->Edit1->text(), c.speed);
    EXPECT_EQ(Form1->Edit1->isEnabled(), c.speedEnabled);
    EXPECT_EQ(Form1->Edit2->text(), c.digits);
    EXPECT_EQ(Form1->Edit2->isEnabled(), c.digitsEnabled);
    EXPECT_EQ(Form1->Label3->text(), c.caption);
    EXPECT_FALSE(Form1->Timer1->isEnabled()) << "a method change stops sampling";
    EXPECT_FALSE(Form1->Timer3->isEnabled());
  }
  EXPECT_TRUE(newBoxes().isEmpty());
}

TEST_F(GenerationTest, TimeFollowerStopsWhenTheMouseMethodIsChosen) {
  pick("По времени");
  click(Form1->SpeedButton6);
  ASSERT_TRUE(Form1->Timer3->isEnabled());
  pick("По движениям");
  EXPECT_FALSE(Form1->Timer3->isEnabled());
  // The refresh keeps it stopped even if something started it again.
  Form1->Timer3->setEnabled(true);
  advance(kBeatMs);
  EXPECT_FALSE(Form1->Timer3->isEnabled());
}

TEST_F(GenerationTest, PromptLeftInTheSpeedFieldFailsGenerateAndChangesNothing) {
  pick("Комби");
  pick("По установке");
  retype(Form1->Edit2, "3");
  const engine::GeneratorState before = state;
  const support::ModalSeen box = support::AcceptErrorBox([&] { click(Form1->SpeedButton6); });
  EXPECT_EQ(box.text, "'Вводи !' is not a valid floating point value.");
  EXPECT_EQ(box.caption, guard().title());
  EXPECT_EQ(newBoxes().size(), 1);
  EXPECT_FALSE(Form1->Timer1->isEnabled());
  EXPECT_EQ(state.DrawBound, before.DrawBound);
  EXPECT_EQ(state.Speed, before.Speed);
  advance(1000);
  EXPECT_EQ(state.LatestSlot, 0);
}

TEST_F(GenerationTest, NonNumericKeyCostsOneBoxAndChangesNothing) {
  pick("По ключу");
  type(Form1->Edit2, "500");
  click(Form1->SpeedButton6);
  advance(1000);
  ASSERT_GT(state.LatestSlot, 0);
  const QString display = Form1->Label2->text();
  const std::int32_t latest = state.LatestSlot;

  // The ticks go on failing while the user reads the box, and stay quiet after it.
  const support::ModalAnswer answer = CloseBoxAfter(500);
  type(Form1->Edit2, "x");
  EXPECT_TRUE(answer.answered());
  advance(2000);
  EXPECT_EQ(newBoxes(), QStringList{"'500x' is not a valid floating point value."});
  EXPECT_EQ(Form1->Label2->text(), display);
  EXPECT_EQ(state.LatestSlot, latest);
  EXPECT_TRUE(Form1->Timer1->isEnabled());
}

TEST_F(GenerationTest, EachRunOfGenerateWithAJunkKeyShowsItsOneBox) {
  pick("По ключу");
  support::AcceptErrorBox([] { type(Form1->Edit2, "k"); });  // the field's own check
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    click(Form1->SpeedButton6);
    const support::ModalSeen box = support::AcceptErrorBox([] { advance(1000); });
    EXPECT_EQ(box.text, "'k' is not a valid floating point value.");
    advance(1000);
    EXPECT_EQ(newBoxes().size(), 1 + run) << "quiet for the rest of the run";
    click(Form1->SpeedButton4);
  }
}

TEST_F(GenerationTest, TooManyDigitsIsMarkedInTheFieldWithoutABox) {
  type(Form1->Edit2, "10");
  EXPECT_EQ(Form1->Edit2->text(), "#Многовато#");
  EXPECT_EQ(state.DigitCount, 10);
  EXPECT_TRUE(newBoxes().isEmpty());
}

TEST_F(GenerationTest, CounterShowsTheLatestSlotAfterTheHistoryWraps) {
  retype(Form1->Edit1, "100");
  startThreeDigits();
  std::int32_t previous = 0;
  constexpr std::int32_t kLast = engine::History::kLastSlot;
  for (int tick = 0; !(previous == kLast && state.LatestSlot != kLast); ++tick) {
    ASSERT_LT(tick, 3 * kLast) << "never wrapped";
    previous = state.LatestSlot;
    advance(kTickMs);
  }
  advance(kBeatMs);
  EXPECT_EQ(state.LatestSlot, 1);
  EXPECT_EQ(Form1->Label9->text(), "1");
  EXPECT_EQ(Form3->Edit3->text(), "1");
}

}  // namespace
