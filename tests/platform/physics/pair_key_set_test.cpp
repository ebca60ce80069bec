#include "platform/physics/detail/pair_key_set.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>

using engine::physics_detail::PairKeySet;

namespace {

// Random inserts and removals, checked against a plain set after every one: keys from a small
// range, so that runs of neighbours form, wrap round the table's end and are taken apart again
// by removals; the empty table's marker (0) is a key like any other.
TEST(PairKeySet, AgreesWithASetThroughInsertsAndRemovals) {
  PairKeySet keys;
  std::set<std::uint64_t> expected;
  std::mt19937_64 random(7);
  for (int op = 0; op < 20000; ++op) {
    const std::uint64_t key = random() % 300;
    if (random() % 3 == 0) {
      ASSERT_EQ(keys.Erase(key), expected.erase(key) == 1) << op;
    } else {
      ASSERT_EQ(keys.Insert(key), expected.insert(key).second) << op;
    }
    ASSERT_EQ(keys.size(), expected.size()) << op;
    if (op % 97 == 0) {
      for (std::uint64_t k = 0; k < 300; ++k) ASSERT_EQ(keys.Contains(k), expected.count(k) == 1);
    }
  }
  for (std::uint64_t k : std::set<std::uint64_t>(expected)) {
    EXPECT_TRUE(keys.Erase(k));
    expected.erase(k);
  }
  EXPECT_TRUE(keys.empty());
  EXPECT_FALSE(keys.Contains(0));
}

TEST(PairKeySet, PairsOfInstanceIdsStaySeparate) {
  PairKeySet keys;
  const auto pair = [](std::uint32_t a, std::uint32_t b) { return std::uint64_t{a} << 32 | b; };
  for (std::uint32_t a = 1; a <= 64; ++a) keys.Insert(pair(a, 5000));
  EXPECT_TRUE(keys.Contains(pair(17, 5000)));
  EXPECT_FALSE(keys.Contains(pair(5000, 17)));
  EXPECT_FALSE(keys.Contains(pair(65, 5000)));
  EXPECT_TRUE(keys.Erase(pair(17, 5000)));
  EXPECT_FALSE(keys.Contains(pair(17, 5000)));
  for (std::uint32_t a = 1; a <= 64; ++a) EXPECT_EQ(keys.Contains(pair(a, 5000)), a != 17) << a;
}

}  // namespace
