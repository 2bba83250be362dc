#include "engine/super_rnd.h"
#include "engine/text_conversion.h"
#include "windows_fixture.h"

namespace {

using SuperRndButtonTest = WindowsTest;

const QString kWarning = "Сгенерированных чисел должно быть в 3 раза больше времени!";

TEST_F(SuperRndButtonTest, SuperRndAtStartWarnsAcrossTheScreen) {
  click(Form1->SpeedButton8);
  EXPECT_EQ(Form1->Edit5->text(), "~$#$#$#$~");
  ASSERT_TRUE(Form2->isVisible());
  EXPECT_EQ(Form2->Label1->text(), kWarning);
  EXPECT_EQ(Form2->outerWidth(), ui::layout::warning::kWarningWidth);
  EXPECT_EQ(Form2->left(), ui::layout::warning::kWarningLeft);
  advance(TForm2::kShownMs);
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_EQ(Form2->outerWidth(), ui::layout::warning::kRestingWidth);
  EXPECT_EQ(Form2->left(), ui::layout::warning::kPlace.x);
}

TEST_F(SuperRndButtonTest, SuperRndDrawsBelowTheSlotFactorTimesTheSeconds) {
  startThreeDigits();
  advance(kSecondMs);  // one second, six numbers: 549 986 712 286 800 843
  ASSERT_EQ(state.ElapsedSeconds, 1);
  ASSERT_EQ(state.History[engine::kSuperRndFactor].Value, 712);
  click(Form1->SpeedButton8);
  const std::int32_t drawn = engine::TextToInt(Form1->Edit5->text().toStdString(), ".");
  EXPECT_GT(drawn, 0);
  EXPECT_LT(drawn, 712);
  EXPECT_FALSE(Form2->isVisible());
}

TEST_F(SuperRndButtonTest, SuperRndBeyondTheHistoryAlwaysWarns) {
  // The first second whose slot lies past the table.
  constexpr std::int32_t kPastReach = engine::History::kLastSlot / engine::kSuperRndFactor + 1;
  startThreeDigits();
  advance(kPastReach * kSecondMs);
  ASSERT_EQ(state.ElapsedSeconds, kPastReach);
  ASSERT_NE(state.History[engine::History::kLastSlot].Value, 0) << "every slot written";
  click(Form1->SpeedButton8);
  EXPECT_EQ(Form1->Edit5->text(), "~$#$#$#$~");
  EXPECT_TRUE(Form2->isVisible());
}

}  // namespace
