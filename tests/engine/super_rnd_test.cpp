#include "engine/super_rnd.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;
using SuperRndTest = EngineFixture;

TEST_F(SuperRndTest, AtStartTheSlotIsEmpty) {
  SuperRnd(context);
  EXPECT_EQ(window.superRndText, "~$#$#$#$~");
  EXPECT_EQ(window.log, (Log{"super=0", "super=~$#$#$#$~", "super warning"}));
  EXPECT_EQ(source.state(), DrawSource::kInitialState);  // nothing drawn below 0
}

TEST_F(SuperRndTest, DrawsBelowTheValueInSlotFactorTimesTheSeconds) {
  constexpr std::int32_t kSeconds = 10;
  constexpr std::int32_t kSlot = kSeconds * kSuperRndFactor;
  for (int i = 1; i <= kSlot; ++i) state.RecordAcceptance(i == kSlot ? 457 : 1, "Комби", 0);
  state.ElapsedSeconds = kSeconds;
  SuperRnd(context);
  EXPECT_EQ(window.superRndText, "455");  // 1410184549 % 457
  EXPECT_EQ(window.log, Log{"super=455"});
  EXPECT_EQ(state.LatestSlot, kSlot);  // the history is only read
}

TEST_F(SuperRndTest, BeyondTheTableEveryPressWarns) {
  for (int i = 0; i < History::kLastSlot; ++i) state.RecordAcceptance(457, "Комби", 0);
  // The last second whose slot is in the table.
  constexpr std::int32_t kLastInReach = History::kLastSlot / kSuperRndFactor;
  const std::int32_t seconds[] = {
      kLastInReach + 1,                 // the first slot past the table
      History::kLastSlot,               // far beyond
      INT32_MAX / kSuperRndFactor + 1,  // the product wraps to a negative slot number
  };
  for (const std::int32_t s : seconds) {
    SCOPED_TRACE(s);
    state.ElapsedSeconds = s;
    window.log.clear();
    SuperRnd(context);
    EXPECT_EQ(window.log, (Log{"super=0", "super=~$#$#$#$~", "super warning"}));
    EXPECT_EQ(source.state(), DrawSource::kInitialState);
  }
  state.ElapsedSeconds = kLastInReach;
  SuperRnd(context);
  EXPECT_EQ(window.superRndText, "455");
}

}  // namespace
}  // namespace engine::testing
