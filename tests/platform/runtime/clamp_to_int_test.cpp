// Real numbers become ints only through a clamp: never the undefined cast.
#include "platform/runtime/clamp_to_int.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr int kIntMost = std::numeric_limits<int>::max();
constexpr int kIntLeast = std::numeric_limits<int>::min();

// A real number too large for an int, or no number at all, becomes the nearest end: never the
// undefined cast.
TEST(ClampToIntTest, EveryRealNumberLandsInsideTheRange) {
  const struct {
    double v;
    int lo, hi, expected;
  } cases[] = {
      {12.9, 0, 100, 12},  // toward zero, as a cast
      {-3.5, -10, 10, -3},
      {1e30, 0, 100, 100},
      {-1e30, 0, 100, 0},
      {INFINITY, kIntLeast, kIntMost, kIntMost},
      {-INFINITY, kIntLeast, kIntMost, kIntLeast},
      {NAN, 2, 10, 2},  // no number: the low end
      {2147483647.5, kIntLeast, kIntMost, kIntMost},
      {-2147483648.5, kIntLeast, kIntMost, kIntLeast},
      {3e9, kIntLeast, kIntMost, kIntMost},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::ClampToInt(c.v, c.lo, c.hi), c.expected) << c.v;
  }
  EXPECT_EQ(engine::ClampToInt(1e300), kIntMost);
}

}  // namespace
