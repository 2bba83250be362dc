#include "engine/text_conversion.h"
#include "windows_fixture.h"

namespace {

const QString kWarning = "Сгенерированных чисел должно быть в 3 раза больше времени!";

TEST_F(WindowsTest, SuperRndAtStartWarnsAcrossTheScreen) {
  click(Form1->SpeedButton8);
  EXPECT_EQ(Form1->Edit5->text(), "~$#$#$#$~");
  ASSERT_TRUE(Form2->isVisible());
  EXPECT_EQ(Form2->Label1->text(), kWarning);
  EXPECT_EQ(Form2->outerWidth(), 833);
  EXPECT_EQ(Form2->left(), 166);
  advance(1800);
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_EQ(Form2->outerWidth(), 241);
  EXPECT_EQ(Form2->left(), 491);
}

TEST_F(WindowsTest, SuperRndDrawsBelowTheSlotThreeTimesTheSeconds) {
  startThreeDigits();
  advance(1000);  // one second, six numbers; slot 3 holds 712
  ASSERT_EQ(state.ElapsedSeconds, 1);
  ASSERT_EQ(state.History[3].Value, 712);
  click(Form1->SpeedButton8);
  const std::int32_t drawn = engine::TextToInt(Form1->Edit5->text().toStdString(), ".");
  EXPECT_GT(drawn, 0);
  EXPECT_LT(drawn, 712);
  EXPECT_FALSE(Form2->isVisible());
}

TEST_F(WindowsTest, SuperRndBeyondTheHistoryAlwaysWarns) {
  startThreeDigits();
  advance(334'000);
  ASSERT_EQ(state.ElapsedSeconds, 334);
  ASSERT_NE(state.History[1000].Value, 0) << "every slot written";
  click(Form1->SpeedButton8);
  EXPECT_EQ(Form1->Edit5->text(), "~$#$#$#$~");
  EXPECT_TRUE(Form2->isVisible());
}

}  // namespace
