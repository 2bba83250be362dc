#include "engine/draw_source.h"

#include <gtest/gtest.h>

#include <climits>

namespace engine {
namespace {

TEST(DrawSourceTest, SeedingWithOneGivesTheInitialState) {
  EXPECT_EQ(DrawSource::SeededWith(1).state(), DrawSource::kInitialState);
  EXPECT_EQ(DrawSource().state(), 22695478u);
}

TEST(DrawSourceTest, RawSequenceFromTheInitialState) {
  DrawSource source;
  EXPECT_EQ(source.NextRaw(), 1410184549);
  EXPECT_EQ(source.state(), 0xD40DB565CB86A52Fu);
  EXPECT_EQ(source.NextRaw(), 672584604);
  EXPECT_EQ(source.NextRaw(), 1915668986);
}

TEST(DrawSourceTest, DrawBelow) {
  struct Case {
    std::int32_t bound;
    std::int32_t expected;  // from the initial state, whose first raw number is 1410184549
    bool consumes;
  };
  const Case cases[] = {
      {0, 0, false},                  // no draw at all
      {1, 0, true},                   // always 0, still advances
      {1000, 549, true},              // the usual three-digit bound
      {-1000, 549, true},             // negative bound: the remainder keeps the raw sign
      {-10, 9, true},                 // truncating remainder, not a floor modulo
      {INT32_MIN, 1410184549, true},  // |bound| above every raw value: the raw itself
      {INT32_MAX, 1410184549, true},  // likewise for the largest positive bound
      {1410184549, 0, true},          // the raw value divides itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bound);
    DrawSource source;
    EXPECT_EQ(source.DrawBelow(c.bound), c.expected);
    DrawSource reference;
    if (c.consumes) reference.NextRaw();
    EXPECT_EQ(source.state(), reference.state());
  }
}

TEST(DrawSourceTest, NegativeBoundsStayInRange) {
  DrawSource source;
  DrawSource raw;
  for (int i = 0; i < 2000; ++i) {
    const std::int32_t drawn = source.DrawBelow(-1000);
    ASSERT_GE(drawn, 0);
    ASSERT_LE(drawn, 999);
    ASSERT_EQ(drawn, raw.NextRaw() % 1000);
  }
}

}  // namespace
}  // namespace engine
