#include "windows_fixture.h"

namespace {

TEST_F(WindowsTest, GenerateWithoutDigitsShowsThePromptBesideTheMainWindow) {
  click(Form1->SpeedButton6);
  ASSERT_TRUE(Form2->isVisible());
  EXPECT_EQ(Form2->Label1->text(), "Знаков сколько?");
  EXPECT_EQ(Form2->left(), Form1->left() + 137);
  EXPECT_EQ(Form2->top() + Form2->outerHeight(), Form1->top() + Form1->outerHeight());
  EXPECT_TRUE(Form1->Timer1->isEnabled()) << "sampling starts all the same";
  advance(1000);
  EXPECT_EQ(state.LatestSlot, 0) << "a bound of 1 accepts nothing";
}

TEST_F(WindowsTest, SecondPromptDoesNotRestartTheCountdown) {
  click(Form1->SpeedButton6);
  advance(1000);
  click(Form1->SpeedButton6);
  advance(799);
  EXPECT_TRUE(Form2->isVisible());
  advance(1);
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_EQ(Form2->outerWidth(), 241);
  EXPECT_EQ(Form2->left(), 491);
  EXPECT_FALSE(Form2->Timer1->isEnabled());
}

TEST_F(WindowsTest, PromptAfterTheSuperRndWarningKeepsItsWidthUntilHidden) {
  click(Form1->SpeedButton8);
  ASSERT_TRUE(Form2->isVisible());
  advance(500);
  click(Form1->SpeedButton6);
  EXPECT_EQ(Form2->Label1->text(), "Знаков сколько?");
  EXPECT_EQ(Form2->outerWidth(), 833);
  EXPECT_EQ(Form2->left(), Form1->left() + 137);
  advance(1300);
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_EQ(Form2->outerWidth(), 241);
}

}  // namespace
