// The numbers and texts a settled level shows: the level money, the place's reward, the lose
// header, the chest's booster and the opponent names.

#include "meta/result_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

#include "data/level_asset.h"
#include "platform/runtime/random.h"

namespace vantrel {
namespace {

// Both an input and the expected ceiling: amounts too large for a 32-bit balance must stop here.
constexpr int kMax = std::numeric_limits<std::int32_t>::max();
constexpr float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// The collected and total values are floats in the same unit, and only their ratio reaches the
// money. Collected may exceed total, and the share then counts as 1.
struct MoneyCase {
  const char* name;
  int base;
  float factor;
  float collected;
  float total;
  int money;
};

// The expected amounts follow base + base * factor * share, with the share being collected /
// total. For 20 of 62 that is 100 + 32.25..., cut to 132; for the bonus level it is 150 + 150 *
// 1.5 = 375. A factor of -5 would give 100 - 500, which is held at 0.
TEST(ResultRulesTest, LevelMoneyIsTheBasePlusTheCollectedShareOfIt) {
  const MoneyCase cases[] = {
      {"nothing collected pays the base", 100, 1.0f, 0.0f, 62.0f, 100},
      {"a full collection pays base times (1 + factor)", 100, 1.0f, 62.0f, 62.0f, 200},
      {"the bonus level's factor", 150, 1.5f, 40.0f, 40.0f, 375},
      {"a share truncates toward zero", 100, 1.0f, 20.0f, 62.0f, 132},
      {"a level worth nothing pays the base alone", 100, 1.0f, 0.0f, 0.0f, 100},
      {"nor does a total below 0 divide", 100, 1.0f, 5.0f, -1.0f, 100},
      {"a base of 0 pays nothing", 0, 3.0f, 10.0f, 10.0f, 0},
      // Beyond what a balance holds: the most it holds, never a wrapped or negative amount.
      {"a factor of 3e7", 100, 3e7f, 62.0f, 62.0f, kMax},
      {"a base of the 32-bit maximum", kMax, 1.0f, 62.0f, 62.0f, kMax},
      {"the 32-bit maximum collecting nothing", kMax, 1.0f, 0.0f, 62.0f, kMax},
      // Car power adds to what is collected; the money counts the level's value at most.
      {"a power multiplier of 1.5 on every object", 100, 1.0f, 93.0f, 62.0f, 200},
      {"a power multiplier of 1e30 on every object", 100, 1.0f, 62e30f, 62.0f, 200},
      {"an infinite collection", 100, 1.0f, kInf, 62.0f, 200},
      {"a collection that is not a number pays the base", 100, 1.0f, kNaN, 62.0f, 100},
      {"a negative factor never takes coins", 100, -5.0f, 62.0f, 62.0f, 0},
  };
  for (const MoneyCase& c : cases) {
    LevelAsset info;
    info.baseMoneyOnGameCompletion = c.base;
    info.baseMoneyMultiplicationFactor = c.factor;
    // Called without a level and with the rise left at its default, so these amounts show the
    // formula with no rise in it.
    EXPECT_EQ(CalculatedMoney(info, c.collected, c.total), c.money) << c.name;
  }
}

// The rise is 1 + 0.05 * (level - 1), with the level held between 1 and 50. Level 11 gives 1.5 and
// so 300 for a full collection worth 200; level 50 gives 1 + 2.45 = 3.45 and 690, and later levels
// stay there. Levels 0 and -5 count as level 1.
TEST(ResultRulesTest, TheMoneyRisesWithTheLevelUpToTheFiftieth) {
  LevelAsset info;
  info.baseMoneyOnGameCompletion = 100;
  info.baseMoneyMultiplicationFactor = 1.0f;
  info.moneyRisePerLevel = 0.05f;
  const struct {
    int level;
    float rise;
    int money;  // for a full collection
  } cases[] = {{1, 1.0f, 200},   {2, 1.05f, 210},       {11, 1.5f, 300}, {50, 3.45f, 690},
               {51, 3.45f, 690}, {100'000, 3.45f, 690}, {0, 1.0f, 200},  {-5, 1.0f, 200}};
  int lastMoney = 0;
  // Unlike the rank rewards below, this rounds: 25 * 1.05 = 26.25 gives 26. As 1.05 has no exact
  // binary form, cutting off instead could turn a product just under 42 into 41.
  EXPECT_EQ(RisenAmount(info, 40, 2), 42) << "to the nearest coin";
  EXPECT_EQ(RisenAmount(info, 25, 2), 26);
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(MoneyRiseOfLevel(info, c.level), c.rise) << c.level;
    EXPECT_EQ(CalculatedMoney(info, 62.0f, 62.0f, c.level), c.money) << c.level;
  }
  // Half a collection, run past level 50 to cross the cap. Equal neighbours are allowed because
  // the money stays flat from there on.
  for (int level = 1; level <= 60; ++level) {
    const int money = CalculatedMoney(info, 31.0f, 62.0f, level);
    EXPECT_GE(money, lastMoney) << level;
    lastMoney = money;
  }
  info.moneyRisePerLevel = 0.0f;
  EXPECT_EQ(CalculatedMoney(info, 62.0f, 62.0f, 40), 200) << "no rise: the same on every level";
}

// The product is cut, not rounded: 1.5 * 25 = 37.5 gives 37 and 0.99 * 10 = 9.9 gives 9.
TEST(ResultRulesTest, RankRewardsTruncateTowardZero) {
  EXPECT_EQ(RewardOfRank(1.5f, 25), 37);
  EXPECT_EQ(RewardOfRank(1.0f, 60), 60);
  EXPECT_EQ(RewardOfRank(0.99f, 10), 9);
  EXPECT_EQ(RewardOfRank(0.0f, 60), 0);
  // Beyond what a balance holds, or below nothing.
  EXPECT_EQ(RewardOfRank(3e7f, 100), kMax);
  // Even a multiplier of 1 needs the ceiling: as a float the 32-bit maximum rounds up to
  // 2147483648, one more than the integer can hold.
  EXPECT_EQ(RewardOfRank(1.0f, kMax), kMax);
  EXPECT_EQ(RewardOfRank(1e30f, 60), kMax);
  EXPECT_EQ(RewardOfRank(kInf, 60), kMax);
  EXPECT_EQ(RewardOfRank(kNaN, 60), 0);
  EXPECT_EQ(RewardOfRank(-2.0f, 60), 0);
}

// Places 1 to 5 have an ordinal ending; other numbers, such as 7 or the 0 of no place, appear
// bare.
TEST(ResultRulesTest, TheLoseHeaderNamesThePlace) {
  const std::pair<int, const char*> cases[] = {
      {1, "You're 1st"}, {2, "You're 2nd"}, {3, "You're 3rd"}, {4, "You're 4th"},
      {5, "You're 5th"}, {7, "You're 7"},   {0, "You're 0"}};
  for (const auto& [place, header] : cases) EXPECT_EQ(PlaceHeader(place), header) << place;
}

// The arguments after the generator are the place, the level number from 1 and the count of
// boosters. The result is a booster's index from 0, or -1 for none.
TEST(ResultRulesTest, OnlyAFirstPlaceChestHoldsABooster) {
  // A fixed seed repeats the same draws on each run, so the share checked below does not vary from
  // run to run.
  engine::Random random(7);
  constexpr int kDraws = 4000;
  int withBooster = 0;
  std::set<int> kinds;
  for (int i = 0; i < kDraws; ++i) {
    // The very first level's first place: always the second booster.
    ASSERT_EQ(ChestBoosterChoice(random, 1, 1, 3), 1);
    ASSERT_EQ(ChestBoosterChoice(random, 2, 5, 3), -1);
    // The first level's sure booster belongs to first place alone: third place on level 1 still
    // gets none.
    ASSERT_EQ(ChestBoosterChoice(random, 3, 1, 3), -1);
    const int later = ChestBoosterChoice(random, 1, 6, 3);
    ASSERT_GE(later, -1);
    ASSERT_LT(later, 3);
    if (later >= 0) {
      ++withBooster;
      kinds.insert(later);
    }
  }
  // About 40 % (the standard deviation over 4000 draws is under 0.8 %).
  EXPECT_NEAR(static_cast<double>(withBooster) / kDraws, 0.4, 0.03);
  // The share alone would also pass if one booster were drawn each time, so the set checks that
  // all three indices turn up.
  EXPECT_EQ(kinds.size(), 3u) << "any of the boosters";
}

TEST(ResultRulesTest, OpponentNamesAreUniqueUntilTheListIsUsedUp) {
  engine::Random random(3);
  const std::vector<std::string> names = {"Ana", "Bolt", "Kofi"};
  std::vector<std::string> used;
  std::set<std::string> first;
  // Each draw adds its name to used, which the next draw avoids. Three draws that fill a set of
  // three therefore prove that none repeated.
  for (int i = 0; i < 3; ++i) first.insert(DrawOpponentName(random, names, used));
  EXPECT_EQ(first, std::set<std::string>(names.begin(), names.end()));
  // A list shorter than the rows: the draw goes on with repeats, never with an empty name.
  for (int i = 0; i < 5; ++i) {
    const std::string more = DrawOpponentName(random, names, used);
    EXPECT_NE(std::find(names.begin(), names.end(), more), names.end()) << more;
  }
  // Repeats are recorded too: 3 first draws and 5 more make 8 entries, though only three names
  // exist.
  EXPECT_EQ(used.size(), 8u);
  std::vector<std::string> none;
  // With no names to draw from, the result is a fixed fallback, so a row still has something to
  // show.
  EXPECT_EQ(DrawOpponentName(random, {}, none), "Player");
}

}  // namespace
}  // namespace vantrel
