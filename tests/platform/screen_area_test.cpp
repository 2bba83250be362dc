// Where a window asked to stand partly off the screen's free area is moved to, and that one
// which fits stays exactly where it was asked.
#include "platform/desktop/screen_area.h"

#include <gtest/gtest.h>

namespace {

using platform::PlaceInside;

TEST(PlaceInside, MovesJustEnoughAlongEachAxis) {
  struct Case {
    const char* what;
    QRect window;
    QPoint expected;
  };
  const QRect screen(0, 0, 640, 480);
  const Case cases[] = {
      {"fits: stays", {382, 100, 200, 168}, {382, 100}},
      {"touches both far edges: stays", {440, 280, 200, 200}, {440, 280}},
      {"past the right edge by 1", {441, 100, 200, 100}, {440, 100}},
      {"past the bottom edge", {100, 318, 555, 205}, {85, 275}},
      {"past both far edges", {382, 318, 555, 205}, {85, 275}},
      {"before the left and top edges", {-210, -5, 295, 100}, {0, 0}},
      {"wider than the screen: its left edge at the screen's", {166, 100, 833, 52}, {0, 100}},
      {"taller than the screen: its top at the screen's", {10, 300, 100, 500}, {10, 0}},
      {"wider and before the left edge", {-50, 10, 700, 52}, {0, 10}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaceInside(c.window, screen), c.expected) << c.what;
}

// A panel or a second screen: the area need not start at the origin.
TEST(PlaceInside, AreaAwayFromTheOrigin) {
  const QRect area(1280, 24, 640, 456);  // right of a first screen, below a 24 px panel
  EXPECT_EQ(PlaceInside(QRect(1300, 0, 100, 100), area), QPoint(1300, 24));
  EXPECT_EQ(PlaceInside(QRect(1900, 400, 100, 100), area), QPoint(1820, 380));
  EXPECT_EQ(PlaceInside(QRect(1000, 100, 100, 100), area), QPoint(1280, 100));
}

TEST(PlaceInside, NoScreenMovesNothing) {
  EXPECT_EQ(PlaceInside(QRect(382, 318, 555, 205), QRect()), QPoint(382, 318));
}

}  // namespace
