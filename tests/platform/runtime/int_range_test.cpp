// Counters step within their range and never overflow, whatever they start from.
#include "platform/runtime/int_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using engine::IntRange;
using engine::SaturatingAdd;
using engine::SaturatingTrunc;

constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();

// The delta is 64 bits wide, so even a 64-bit sum can overflow: 3 plus the largest int64 has no
// int64 value, yet must give the range's top.
struct AddCase {
  std::int32_t value;
  std::int64_t delta;
  IntRange range;
  std::int32_t sum;
};

TEST(SaturatingAddTest, StaysWithinTheRangeWithoutOverflow) {
  const AddCase cases[] = {
      {5, 3, {0, 100}, 8},
      {99, 1, {0, 100}, 100},
      {100, 1, {0, 100}, 100},  // at the top: stays
      {0, -1, {0, 100}, 0},
      {kMax32, 1, {0, kMax32}, kMax32},  // the 32-bit edge itself
      {kMin32, -1, {kMin32, kMax32}, kMin32},
      {kMax32, kMax32, {kMin32, kMax32}, kMax32},
      {kMin32, kMin32, {kMin32, kMax32}, kMin32},
      {3, std::numeric_limits<std::int64_t>::max(), {0, 10}, 10},
      {3, std::numeric_limits<std::int64_t>::min(), {0, 10}, 0},
      {kMax32, -5, {0, 1'000'000}, 1'000'000},  // a counter above its range is brought in
      {-7, 2, {1, 9}, 1},
  };
  // The result is the true sum brought into the range: -7 + 2 is -5, below 1..9, so 1 comes out.
  for (const AddCase& c : cases) {
    EXPECT_EQ(SaturatingAdd(c.value, c.delta, c.range), c.sum)
        << c.value << " + " << c.delta << " in " << c.range.min << ".." << c.range.max;
  }
}

TEST(IntRangeTest, ContainsAndClampTakeAny64BitValue) {
  constexpr IntRange range{1, 20};
  EXPECT_TRUE(range.Contains(1));
  EXPECT_TRUE(range.Contains(20));
  EXPECT_FALSE(range.Contains(0));
  EXPECT_FALSE(range.Contains(std::int64_t{1} << 40));
  // Narrowing to 32 bits before comparing would turn 2^40 into 0 and clamp it to 1, the wrong end.
  EXPECT_EQ(range.Clamp(std::int64_t{1} << 40), 20);
  EXPECT_EQ(range.Clamp(-(std::int64_t{1} << 40)), 1);
  EXPECT_EQ(range.Clamp(7), 7);
}

TEST(SaturatingTruncTest, AnyFloatBecomesACounterInRange) {
  constexpr IntRange all{kMin32, kMax32};
  constexpr IntRange coins{0, kMax32};
  const double inf = std::numeric_limits<double>::infinity();
  // The fraction is dropped toward zero, so 2147483646.9 gives 2147483646 and -0.5 gives 0, which
  // a range starting at 0 accepts. Values beyond an end, infinities included, give that end. NaN
  // compares false with every number, so clamping by comparisons alone need not catch it; here it
  // gives 0 for coins and 5 for the range 5..10.
  const struct {
    double value;
    IntRange range;
    std::int32_t result;
  } cases[] = {
      {37.9, all, 37},
      {-37.9, all, -37},  // toward zero
      {3e9, all, kMax32},
      {-3e9, all, kMin32},
      {1e30, all, kMax32},
      {inf, coins, kMax32},
      {-inf, coins, 0},
      {-0.5, coins, 0},
      {2147483647.0, all, kMax32},
      {2147483646.9, all, 2147483646},
      {std::nan(""), coins, 0},
      {std::nan(""), {5, 10}, 5},  // the fallback, held in range
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SaturatingTrunc(c.value, c.range), c.result) << c.value;
  }
}

}  // namespace
