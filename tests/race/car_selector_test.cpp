// The player's car choice: which car and colour a level gets, from what the store kept.

#include "race/car_selector.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/render/material.h"
#include "platform/runtime/random.h"
#include "race/prefabs_data_asset.h"

namespace {

using vantrel::CarData;
using vantrel::CarSelection;

// A car table whose cars have these numbers of colours.
std::vector<CarData> Table(const std::vector<int>& colours) {
  std::vector<CarData> table;
  for (int n : colours) {
    CarData car;
    for (int i = 0; i < n; ++i) car.mats.push_back(engine::Material::Create("c", glm::vec4(1.0f)));
    table.push_back(std::move(car));
  }
  return table;
}

TEST(CarSelectorTest, StoredChoicesAreReadOnlyWhenTheyAreThreeIndicesOfTheTable) {
  const std::vector<CarData> table = Table({3, 2});
  struct Case {
    const char* stored;
    std::optional<CarSelection> parsed;
    bool fits;
  };
  const std::vector<Case> cases = {
      {"0-0-0", CarSelection{0, 0, 0}, true},
      {"1-1-7", CarSelection{1, 1, 7}, true},
      {"1-2-7", CarSelection{1, 2, 7}, false},  // car 1 has two colours
      {"2-0-3", CarSelection{2, 0, 3}, false},  // no car 2
      {"0-0", std::nullopt, false},
      {"0-0-0-0", std::nullopt, false},
      {"a-b-c", std::nullopt, false},
      {"1--2-3", std::nullopt, false},
      {"1-2-", std::nullopt, false},
      {" 1-2-3", std::nullopt, false},
      {"1-2-3x", std::nullopt, false},
      {"99999999999-0-0", std::nullopt, false},
      {"", std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    const std::optional<CarSelection> parsed = vantrel::ParseCarSelector(c.stored);
    EXPECT_EQ(parsed, c.parsed);
    EXPECT_EQ(parsed && vantrel::FitsCarTable(*parsed, table), c.fits);
  }
  EXPECT_EQ(vantrel::FormatCarSelector({3, 1, 12}), "3-1-12");
}

TEST(CarSelectorTest, EachNewLevelTakesTheNextCarInAnotherColourAndRetriesKeepBoth) {
  const std::vector<CarData> table = Table({3, 4, 2});
  engine::Random random(5);
  // The first level always takes car 0 in colour 0, whatever was kept.
  EXPECT_EQ(vantrel::ChooseCar(0, {2, 1, 9}, table, random), (CarSelection{0, 0, 0}));
  // A later level with nothing kept reads "0-0-0": car 1 in a colour other than 0.
  for (int seed = 1; seed <= 20; ++seed) {
    random.Seed(static_cast<std::uint64_t>(seed));
    const CarSelection next = vantrel::ChooseCar(1, {0, 0, 0}, table, random);
    EXPECT_EQ(next.car, 1);
    EXPECT_NE(next.colour, 0);
    EXPECT_LT(next.colour, 4);
    EXPECT_EQ(next.level, 1);
  }
  // A retry of the same level keeps car and colour.
  EXPECT_EQ(vantrel::ChooseCar(4, {1, 3, 4}, table, random), (CarSelection{1, 3, 4}));
  // Past the last car the table starts over.
  EXPECT_EQ(vantrel::ChooseCar(5, {2, 1, 4}, table, random).car, 0);
}

TEST(CarSelectorTest, ACarWithOneColourKeepsItAfterTheRedraws) {
  const std::vector<CarData> table = Table({2, 1});
  engine::Random random(3);
  EXPECT_EQ(vantrel::ChooseCar(3, {0, 0, 2}, table, random), (CarSelection{1, 0, 3}));
  // A table of one car: the next car is car 0 again.
  const std::vector<CarData> single = Table({1});
  EXPECT_EQ(vantrel::ChooseCar(2, {0, 0, 1}, single, random), (CarSelection{0, 0, 2}));
}

TEST(CarSelectorTest, TheDrawnColoursCoverTheOthers) {
  const std::vector<CarData> table = Table({1, 4});
  std::set<int> seen;
  for (int seed = 1; seed <= 60; ++seed) {
    engine::Random random(static_cast<std::uint64_t>(seed));
    seen.insert(vantrel::ChooseCar(1, {0, 2, 0}, table, random).colour);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 3})) << "any colour but the last one";
}

}  // namespace
