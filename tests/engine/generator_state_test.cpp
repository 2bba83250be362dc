/*
 * Checks that acceptances fill history slots 1 up to kLastSlot and then start again at 1, with
 * LatestSlot following, and that entry numbers outside the table read as an empty slot.
 */
#include "engine/generator_state.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace engine {
namespace {

void ExpectEmpty(const HistorySlot& slot) {
  EXPECT_EQ(slot.Value, 0);
  EXPECT_EQ(slot.Method, "");
  EXPECT_EQ(slot.Seconds, 0);
}

TEST(GeneratorStateTest, BeforeAnyAcceptanceEverySlotIsEmpty) {
  const GeneratorState state;
  EXPECT_EQ(state.LatestSlot, 0);
  EXPECT_EQ(state.DrawBound, 1);
  EXPECT_EQ(state.Speed, kStartSpeed);
  for (std::int32_t number = 0; number <= History::kLastSlot; ++number) {
    SCOPED_TRACE(number);
    ExpectEmpty(state.History[number]);
  }
}

TEST(GeneratorStateTest, LatestSlotWrapsAfterTheLastSlot) {
  constexpr std::int32_t kLast = History::kLastSlot;
  GeneratorState state;
  // Value, method text and seconds all derive from i, so every slot holds a distinct entry; slot
  // 2, for example, holds 14, "2" and 2.
  for (std::int32_t i = 1; i <= kLast; ++i) {
    state.RecordAcceptance(i * 7, std::to_string(i), i);
    ASSERT_EQ(state.LatestSlot, i);
  }
  EXPECT_EQ(state.History[kLast].Value, kLast * 7);
  EXPECT_EQ(state.History[kLast].Method, std::to_string(kLast));
  EXPECT_EQ(state.History[kLast].Seconds, kLast);

  // One acceptance past the last slot overwrites the oldest entry, in slot 1.
  state.RecordAcceptance(-5, "wrapped", 4242);
  EXPECT_EQ(state.LatestSlot, 1);
  EXPECT_EQ(state.History[1].Value, -5);
  EXPECT_EQ(state.History[1].Method, "wrapped");
  EXPECT_EQ(state.History[1].Seconds, 4242);
  EXPECT_EQ(state.History[2].Value, 14);  // the next oldest is kept until its turn
  ExpectEmpty(state.History[0]);          // slot 0 is never written
}

TEST(GeneratorStateTest, NumbersOutsideTheTableReadAsEmpty) {
  GeneratorState state;
  // With slots 1 to kLastSlot all holding 123, a lookup that clamped a large number to the last
  // slot would read 123 and fail ExpectEmpty.
  for (int i = 0; i < History::kLastSlot; ++i) state.RecordAcceptance(123, "full", 9);
  const std::int32_t outside[] = {
      -1,                      // just below slot 0
      History::kLastSlot + 1,  // just above the last slot
      INT32_MIN,               // the most negative entry number
      INT32_MAX,               // the largest entry number
  };
  for (const std::int32_t number : outside) {
    SCOPED_TRACE(number);
    ExpectEmpty(state.History[number]);
  }
  EXPECT_EQ(state.History[History::kLastSlot].Value, 123);
  EXPECT_EQ(state.History[1].Value, 123);
}

}  // namespace
}  // namespace engine
