/*
 * Checks what the time, size and power assets have in common: a level that selects a table row and
 * is kept in the preference store under a key for each kind. Init reads the saved level, brings it
 * into the table's range and writes it back; UpgradeByButton moves up one level and saves it;
 * ResetData returns to level 0 and saves that. Each test calls Init before it uses an asset.
 * Values read after Reopen come from disk, which shows that the write got that far.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/power_data_asset.h"
#include "core/size_data_asset.h"
#include "core/time_data_asset.h"
#include "platform/runtime/runtime.h"
#include "upgrade_fixtures.h"

namespace {

using ::testing::HasSubstr;
using vantrel::CoinManager;
using vantrel::PowerDataAsset;
using vantrel::SizeDataAsset;
using vantrel::TimeDataAsset;

using UpgradeDataTest = meta_test::UpgradeTest;

TEST_F(UpgradeDataTest, FirstInitialisationStoresLevelZeroForEveryKind) {
  TimeDataAsset time(meta_test::TimeTable(), prefs());
  SizeDataAsset size(meta_test::SizeTables(), prefs());
  PowerDataAsset power(meta_test::PowerTable(), prefs());
  time.Init();
  size.Init();
  power.Init();
  EXPECT_EQ(time.GetCurrentLvl(), 0);
  EXPECT_EQ(size.GetCurrentLvl(), 0);
  EXPECT_EQ(power.GetCurrentLvl(), 0);

  Reopen();  // the writes are on disk, not only in the store's memory
  for (const char* key : {"SizeUpgrade", "TimeUpgrade", "PowerUpgrade"}) {
    EXPECT_TRUE(prefs().HasKey(key)) << key;
    // The default of -1 tells a stored 0 from a key that is absent.
    EXPECT_EQ(prefs().GetInt(key, -1), 0) << key;
  }
  // A first start with no saved level is normal, so unlike a level outside the table it logs
  // nothing.
  EXPECT_TRUE(log_.lines().empty()) << log_.Text();
}

// What the time kind reads for a saved level, including saved levels the table does not have
// (e.g. after the table got shorter): those read as the nearest level, are reported, and the
// level the game plays is what gets written back at load.
struct SavedLevelCase {
  const char* name;
  int saved;
  int level;
  int price;
  int seconds;
  bool available;
  bool reported;
};

class TimeLevelTest : public meta_test::UpgradeTest,
                      public ::testing::WithParamInterface<SavedLevelCase> {};

// The table has three levels, so a saved level is limited to 0 through 2: 3 becomes 2 and -4
// becomes 0. Price, seconds and availability must all follow the corrected level, not the saved
// one.
TEST_P(TimeLevelTest, InitReadsTheSavedLevel) {
  const SavedLevelCase& c = GetParam();
  prefs().SetInt("TimeUpgrade", c.saved);
  TimeDataAsset time(meta_test::TimeTable(), prefs());
  time.Init();

  EXPECT_EQ(time.GetCurrentLvl(), c.level);
  EXPECT_EQ(time.GetPrice(), c.price);
  EXPECT_EQ(time.GetTime(), c.seconds);
  EXPECT_EQ(time.IsUpgradesAvailable(), c.available);
  // No case expects -100, so a missing key cannot pass as a correct level.
  EXPECT_EQ(prefs().GetInt("TimeUpgrade", -100), c.level);
  if (c.reported) {
    // One line must name the key, the table's source and the saved number as it was before
    // correction. The ASSERT guards the reads of the first line below.
    ASSERT_EQ(log_.lines().size(), 1u) << log_.Text();
    EXPECT_THAT(log_.lines()[0], HasSubstr("TimeUpgrade"));
    EXPECT_THAT(log_.lines()[0], HasSubstr("time.json"));
    EXPECT_THAT(log_.lines()[0], HasSubstr(std::to_string(c.saved)));
  } else {
    EXPECT_TRUE(log_.lines().empty()) << log_.Text();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, TimeLevelTest,
    ::testing::Values(SavedLevelCase{"first", 0, 0, 10, 45, true, false},
                      SavedLevelCase{"middle", 1, 1, 20, 60, true, false},
                      // The last level still has a price; it just cannot be bought.
                      SavedLevelCase{"last", 2, 2, 30, 75, false, false},
                      SavedLevelCase{"one_past_the_end", 3, 2, 30, 75, false, true},
                      SavedLevelCase{"far_past_the_end", 2000000000, 2, 30, 75, false, true},
                      SavedLevelCase{"negative", -4, 0, 10, 45, true, true}),
    [](const auto& c) { return std::string(c.param.name); });

// The inner block ends the first asset's life before the store is reopened. The second asset is a
// new object, so it can know about level 2 only from what was saved.
TEST_F(UpgradeDataTest, BoughtLevelsAreSavedAndReadByTheNextRun) {
  {
    PowerDataAsset power(meta_test::PowerTable(), prefs());
    power.Init();
    power.UpgradeByButton();
    EXPECT_EQ(power.GetCurrentLvl(), 1);
    EXPECT_FLOAT_EQ(power.GetPowerMultiplier(), 1.5f);
    EXPECT_EQ(prefs().GetInt("PowerUpgrade"), 1);
    power.UpgradeByButton();
    EXPECT_FLOAT_EQ(power.GetPowerMultiplier(), 2.0f);
  }
  Reopen();
  PowerDataAsset power(meta_test::PowerTable(), prefs());
  power.Init();
  EXPECT_EQ(power.GetCurrentLvl(), 2);
  EXPECT_FLOAT_EQ(power.GetPowerMultiplier(), 2.0f);
}

TEST_F(UpgradeDataTest, UpgradeAtTheLastLevelChangesAndWritesNothing) {
  engine::Runtime runtime;
  store_test::CapturedTrace trace;
  runtime.SetTraceSink(&trace);
  prefs().AttachRuntime(&runtime);

  prefs().SetInt("PowerUpgrade", 2);
  PowerDataAsset power(meta_test::PowerTable(), prefs());
  power.Init();
  // Drops the events recorded for SetInt and Init, so that whatever is left afterwards comes from
  // the upgrade alone.
  trace.events.clear();

  power.UpgradeByButton();
  EXPECT_EQ(power.GetCurrentLvl(), 2);
  EXPECT_FLOAT_EQ(power.GetPowerMultiplier(), 2.0f);
  EXPECT_EQ(power.GetPrice(), 25);
  EXPECT_TRUE(trace.events.empty()) << trace.events.size() << " writes";
  EXPECT_EQ(prefs().GetInt("PowerUpgrade"), 2);
  // The store belongs to the fixture and outlives the local runtime, so it must let go of it
  // before the test returns. The checks above are EXPECTs, which do not return early and skip this
  // line.
  prefs().AttachRuntime(nullptr);
}

TEST_F(UpgradeDataTest, HasEnoughMoneyIncludesAnExactBalance) {
  TimeDataAsset time(meta_test::TimeTable(), prefs());
  time.Init();
  time.UpgradeByButton();  // level 1: the next level costs 20
  struct Case {
    int coins;
    bool enough;
  };
  for (const Case c : {Case{19, false}, Case{20, true}, Case{21, true}, Case{-5, false}}) {
    // The balance is reached by reference through the runtime, so this assignment is what
    // HasEnoughMoney sees on the next line.
    CoinManager::coin(runtime_) = c.coins;
    EXPECT_EQ(time.HasEnoughMoney(runtime_), c.enough) << c.coins << " coins";
  }
  // Buying does not spend: the caller pays before it upgrades.
  CoinManager::coin(runtime_) = 20;
  // This upgrade goes from level 1 to level 2 at a price of 20, yet the balance of 20 is left
  // whole.
  time.UpgradeByButton();
  EXPECT_EQ(CoinManager::coin(runtime_), 20);
}

TEST_F(UpgradeDataTest, ResetDataGoesBackToLevelZeroAndSavesIt) {
  TimeDataAsset time(meta_test::TimeTable(), prefs());
  time.Init();
  time.UpgradeByButton();
  time.UpgradeByButton();
  // The level goes from 2 to 0 in one call, and the time from 75 back to 45.
  time.ResetData();
  EXPECT_EQ(time.GetCurrentLvl(), 0);
  EXPECT_EQ(time.GetTime(), 45);
  Reopen();
  EXPECT_EQ(prefs().GetInt("TimeUpgrade", -1), 0);
}

// Each kind gets a different number of upgrades, 0, 3 and 1, so a key shared by two of them would
// show up as a wrong level.
TEST_F(UpgradeDataTest, KindsKeepTheirLevelsApart) {
  TimeDataAsset time(meta_test::TimeTable(), prefs());
  SizeDataAsset size(meta_test::SizeTables(), prefs());
  PowerDataAsset power(meta_test::PowerTable(), prefs());
  time.Init();
  size.Init();
  power.Init();
  size.UpgradeByButton();
  size.UpgradeByButton();
  size.UpgradeByButton();
  power.UpgradeByButton();
  EXPECT_EQ(prefs().GetInt("TimeUpgrade"), 0);
  EXPECT_EQ(prefs().GetInt("SizeUpgrade"), 3);
  EXPECT_EQ(prefs().GetInt("PowerUpgrade"), 1);
  EXPECT_EQ(time.GetCurrentLvl(), 0);
}

}  // namespace
