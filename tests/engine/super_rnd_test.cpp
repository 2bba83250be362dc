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

TEST_F(SuperRndTest, DrawsBelowTheValueInSlotThreeTimesTheSeconds) {
  for (int i = 1; i <= 30; ++i) state.RecordAcceptance(i == 30 ? 457 : 1, "Комби", 0);
  state.ElapsedSeconds = 10;
  SuperRnd(context);
  EXPECT_EQ(window.superRndText, "455");  // 1410184549 % 457
  EXPECT_EQ(window.log, Log{"super=455"});
  EXPECT_EQ(state.LatestSlot, 30);  // the history is only read
}

TEST_F(SuperRndTest, BeyondTheTableEveryPressWarns) {
  for (int i = 0; i < 1000; ++i) state.RecordAcceptance(457, "Комби", 0);
  const std::int32_t seconds[] = {
      334,                // slot 1002
      1000,               // far beyond
      INT32_MAX / 3 + 1,  // three times wraps to a negative slot number
  };
  for (const std::int32_t s : seconds) {
    SCOPED_TRACE(s);
    state.ElapsedSeconds = s;
    window.log.clear();
    SuperRnd(context);
    EXPECT_EQ(window.log, (Log{"super=0", "super=~$#$#$#$~", "super warning"}));
    EXPECT_EQ(source.state(), DrawSource::kInitialState);
  }
  state.ElapsedSeconds = 333;  // slot 999, the last one in reach
  SuperRnd(context);
  EXPECT_EQ(window.superRndText, "455");
}

}  // namespace
}  // namespace engine::testing
