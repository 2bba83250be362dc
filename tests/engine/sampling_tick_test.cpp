#include "engine/sampling_tick.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/method_selection.h"
#include "engine/methods.h"
#include "engine/text_conversion.h"
#include "engine_fixture.h"

namespace engine::testing {
namespace {

using SamplingTickTest = EngineFixture;

TEST_F(SamplingTickTest, FirstEightTicksAfterStartUp) {
  type("3");
  Generate(context);
  ASSERT_EQ(state.DrawBound, 1000);
  ASSERT_EQ(state.Speed, kStartSpeed);
  ASSERT_TRUE(window.sampling);

  struct Tick {
    std::int32_t draw;
    std::int32_t rollTested;  // drawn at the end of the tick before
    const char* display;      // after the tick
  };
  const Tick ticks[] = {
      {549, 0, "549"},   // the initial roll of 0 passes
      {986, 4, "986"},   //
      {712, 44, "712"},  //
      {556, 83, "712"},  // roll 83 fails: display unchanged
      {286, 34, "286"},  //
      {761, 61, "286"},  // roll 61 fails
      {800, 44, "800"},  //
      {843, 32, "843"},  //
  };
  for (const Tick& tick : ticks) {
    SCOPED_TRACE(tick.draw);
    EXPECT_EQ(state.TickRoll, tick.rollTested);
    SamplingTick(context);
    EXPECT_EQ(state.LastDraw, tick.draw);
    EXPECT_EQ(window.display, tick.display);
  }
  EXPECT_EQ(state.LatestSlot, 6);
  const std::int32_t accepted[] = {549, 986, 712, 286, 800, 843};
  for (std::int32_t slot = 1; slot <= 6; ++slot) {
    EXPECT_EQ(state.History[slot].Value, accepted[slot - 1]);
    EXPECT_EQ(state.History[slot].Method, "По установке");
  }
  EXPECT_TRUE(window.historyEnabled);
}

TEST_F(SamplingTickTest, AcceptanceRule) {
  struct Case {
    std::int32_t bound;
    std::int32_t speed;
    std::int32_t roll;
    bool accepted;  // the draw is the first raw 1410184549 modulo the bound
  };
  const Case cases[] = {
      {1000, 50, 0, true},         // draw 549 above 100, roll below speed
      {1000, 50, 49, true},        // roll just below speed
      {1000, 50, 50, false},       // roll equal to speed fails
      {1000, 0, 0, false},         // speed 0 never accepts
      {1000, 101, 100, true},      // speed above 100 always passes the roll
      {10000, 50, 0, true},        // draw 4549 above 1000
      {1410184549, 50, 0, false},  // draw 0 is not above a tenth of the bound
      {1, 100, 0, false},          // bound 1: every draw is 0
      {-1, 100, 0, false},         // bound -1: every draw 0, tenth truncates to 0
      {-10, 100, 0, true},         // draw 9 above -1
      {INT32_MIN, 100, 0, true},   // the raw value itself, far above the negative tenth
      {0, 100, 0, false},          // no draw: 0 is not above 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "bound " << c.bound << ", speed " << c.speed << ", roll " << c.roll);
    GeneratorState fresh;
    DrawSource draws;
    FakeMainWindow shown;
    EngineContext tick{fresh, draws, shown, "."};
    fresh.DrawBound = c.bound;
    fresh.Speed = c.speed;
    fresh.TickRoll = c.roll;
    SamplingTick(tick);
    const std::int32_t draw = c.bound == 0 ? 0 : 1410184549 % c.bound;
    EXPECT_EQ(fresh.LastDraw, draw);
    EXPECT_EQ(fresh.LatestSlot, c.accepted ? 1 : 0);
    EXPECT_EQ(shown.historyEnabled, c.accepted);
    EXPECT_EQ(shown.display, c.accepted ? std::to_string(draw) : "");
    EXPECT_EQ(fresh.History[1].Value, c.accepted ? draw : 0);
  }
}

TEST_F(SamplingTickTest, RawNumbersConsumedPerTick) {
  struct Case {
    std::int32_t bound;
    std::int32_t speed;
    int consumed;
  };
  const Case cases[] = {
      {1000, 50, 2},  // draw and roll
      {0, 50, 1},     // bound 0 draws nothing, the roll still comes
      {1000, 0, 1},   // speed 0: no roll
      {1000, -5, 1},  // negative speed: no roll
      {0, 0, 0},      // neither
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "bound " << c.bound << ", speed " << c.speed);
    GeneratorState fresh;
    DrawSource draws;
    FakeMainWindow shown;
    EngineContext tick{fresh, draws, shown, "."};
    fresh.DrawBound = c.bound;
    fresh.Speed = c.speed;
    fresh.TickRoll = 77;
    SamplingTick(tick);
    DrawSource reference;
    for (int i = 0; i < c.consumed; ++i) reference.NextRaw();
    EXPECT_EQ(draws.state(), reference.state());
    if (c.speed <= 0) {
      EXPECT_EQ(fresh.TickRoll, 77);
    }
  }
}

TEST_F(SamplingTickTest, KeyModeDrawsBelowTheKeyEveryTick) {
  chooseMethod(kMethodByKey);
  type("500");
  Generate(context);
  ASSERT_EQ(state.DrawMode, DrawMode::Key);
  ASSERT_TRUE(window.sampling);
  for (int i = 0; i < 300; ++i) {
    const std::int32_t before = state.LatestSlot;
    SamplingTick(context);
    ASSERT_EQ(state.DrawBound, 500);
    ASSERT_LT(state.LastDraw, 500);
    if (state.LatestSlot != before) {
      ASSERT_GT(state.LastDraw, 50);
      ASSERT_EQ(state.History[state.LatestSlot].Method, "По ключу");
    }
  }
  EXPECT_GT(state.LatestSlot, 0);

  // The key is re-read every tick, so a new key takes effect without Generate.
  window.digitsText = "-7";
  SamplingTick(context);
  EXPECT_EQ(state.DrawBound, -7);
}

TEST_F(SamplingTickTest, KeyThatIsNotANumberLeavesEverythingAsItWas) {
  chooseMethod(kMethodByKey);
  type("500");
  Generate(context);
  SamplingTick(context);
  window.digitsText = "5x";
  const GeneratorState before = state;
  const std::uint64_t sourceBefore = source.state();
  window.log.clear();
  EXPECT_THROW(SamplingTick(context), ConversionError);
  EXPECT_EQ(source.state(), sourceBefore);
  EXPECT_EQ(state.DrawBound, before.DrawBound);
  EXPECT_EQ(state.LastDraw, before.LastDraw);
  EXPECT_EQ(state.TickRoll, before.TickRoll);
  EXPECT_EQ(state.LatestSlot, before.LatestSlot);
  EXPECT_TRUE(window.log.empty());
}

TEST_F(SamplingTickTest, MouseModeUsesTheProductAtFullSpeed) {
  TrackMouse(state, 100, 50);
  chooseMethod(kMethodByMouse);
  Generate(context);
  ASSERT_EQ(state.DrawMode, DrawMode::Mouse);
  state.Speed = 3;
  for (int i = 0; i < 50; ++i) {
    const std::int32_t before = state.LatestSlot;
    SamplingTick(context);
    ASSERT_EQ(state.Speed, kRollRange);
    ASSERT_EQ(state.DrawBound, 5000);
    // Every roll is below kRollRange, so only the draw decides.
    ASSERT_EQ(state.LatestSlot != before, state.LastDraw > 500);
  }
}

TEST_F(SamplingTickTest, CombinedBoundWraps) {
  struct Case {
    std::int32_t mouse;
    std::int32_t latestValue;
    std::int32_t seconds;
    std::int32_t bound;
  };
  const Case cases[] = {
      {5000, 700, 40, 1240},                  // pointer at (100, 50), value 700 at 40 s
      {-5009, 0, 0, -500},                    // the tenth truncates toward zero
      {0, INT32_MAX, 1, INT32_MIN},           // the sum wraps
      {INT32_MIN, INT32_MIN, 0, 1932735284},  // -214748364 + INT32_MIN wraps upward
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.mouse << " / 10 + " << c.latestValue << " + " << c.seconds);
    GeneratorState fresh;
    DrawSource draws;
    FakeMainWindow shown;
    shown.methodText = kMethodCombined;
    EngineContext tick{fresh, draws, shown, "."};
    fresh.RecordAcceptance(c.latestValue, "Комби", 0);
    fresh.MouseProduct = c.mouse;
    fresh.ElapsedSeconds = c.seconds;
    Generate(tick);
    ASSERT_EQ(fresh.DrawMode, DrawMode::Combined);
    fresh.Speed = 7;
    SamplingTick(tick);
    EXPECT_EQ(fresh.DrawBound, c.bound);
    EXPECT_EQ(fresh.Speed, FindMethod(kMethodCombined)->forcedSpeed);
  }
}

TEST_F(SamplingTickTest, TimeMethodDrawsBelowTheSeconds) {
  for (int i = 0; i < 25; ++i) CountSecond(state);
  chooseMethod(kMethodByTime);
  Generate(context);
  ASSERT_TRUE(window.timeFollower);
  FollowTime(state);
  ASSERT_EQ(state.DrawBound, 25);
  for (int i = 0; i < 100; ++i) {
    const std::int32_t before = state.LatestSlot;
    SamplingTick(context);
    ASSERT_LT(state.LastDraw, 25);
    if (state.LatestSlot != before) {
      ASSERT_GT(state.LastDraw, 2);
      ASSERT_EQ(state.History[state.LatestSlot].Seconds, 25);
    }
  }
}

TEST(MouseTrackingTest, ProductWrapsAtThirtyTwoBits) {
  struct Case {
    std::int32_t x, y, product;
  };
  const Case cases[] = {
      {100, 50, 5000},              // plain
      {-3, 7, -21},                 // pointer captured left of the window
      {-3, -7, 21},                 // above and left
      {46341, 46341, -2147479015},  // just past 2^31
      {65536, 65536, 0},            // exactly 2^32
      {INT32_MIN, -1, INT32_MIN},   // the one product whose negation overflows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << " x " << c.y);
    GeneratorState state;
    TrackMouse(state, c.x, c.y);
    EXPECT_EQ(state.MouseProduct, c.product);
  }
}

TEST(SecondsClockTest, CountsAndTheFollowerCopies) {
  GeneratorState state;
  for (int i = 0; i < 3; ++i) CountSecond(state);
  EXPECT_EQ(state.ElapsedSeconds, 3);
  FollowTime(state);
  EXPECT_EQ(state.DrawBound, 3);
  state.ElapsedSeconds = INT32_MAX;
  CountSecond(state);
  EXPECT_EQ(state.ElapsedSeconds, INT32_MIN);
}

}  // namespace
}  // namespace engine::testing
