// The coin balance and its counter in the running game: what is read at start, the counts of the
// label, and the burst of coins into the counter.

#include <gmock/gmock.h>

#include <cstdlib>
#include <limits>
#include <regex>

#include "meta/coin.h"
#include "meta_game_fixture.h"
#include "platform/runtime/transform.h"

namespace meta_test {
namespace {

using ::testing::HasSubstr;

constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();  // the balance's top

class CoinCounterTest : public MetaGameTest {
 protected:
  // Runs frames until the label has counted (at most seconds), checking that every step shows
  // whole coins between from and to and moves only towards to.
  void WatchCount(std::int64_t from, std::int64_t to, float seconds) {
    static const std::regex whole("-?[0-9]+");
    std::int64_t last = from;
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
      game_.Frames(1);
      ASSERT_TRUE(std::regex_match(CoinLabel(), whole)) << CoinLabel();
      const std::int64_t shown = std::strtoll(CoinLabel().c_str(), nullptr, 10);
      ASSERT_GE(shown, std::min(from, to));
      ASSERT_LE(shown, std::max(from, to));
      ASSERT_TRUE(to >= from ? shown >= last : shown <= last) << last << " then " << shown;
      last = shown;
    }
  }
  engine::Transform& BurstStart() {
    return runtime().scene().Find("UpgradeCanvas/UpgradePanel")->transform();
  }
};

struct StoredBalanceCase {
  const char* name;
  const char* sql;  // how the save holds "Coin"; empty: absent
  std::int32_t balance;
  bool reported;
};

class StoredBalanceTest : public CoinCounterTest,
                          public testing::WithParamInterface<StoredBalanceCase> {};

TEST_P(StoredBalanceTest, IsReadAtStartAndABadOneIsKeptUntilTheNextChange) {
  const StoredBalanceCase& c = GetParam();
  if (*c.sql) {
    game_.prefs().SetInt("Coin", 1);  // the row, then its content as the case has it
    store_test::RawDatabase raw(game_.saveFolder() / engine::PreferenceStore::kFileName);
    raw.Exec(c.sql);
  }
  store_test::LogCapture log;
  StartWith({{"LevelCount", 3}, {"TempLvl", 4}});
  EXPECT_EQ(balance(), c.balance);
  EXPECT_EQ(CoinLabel(), std::to_string(c.balance));
  EXPECT_EQ(log.Text().find("'Coin'") != std::string::npos, c.reported) << log.Text();
  if (!c.reported) return;
  // Nothing overwrote the stored value: a later run would read it (and report it) again...
  store_test::RawDatabase raw(game_.saveFolder() / engine::PreferenceStore::kFileName);
  const std::string stored = raw.Query("SELECT value FROM prefs WHERE key = 'Coin'");
  EXPECT_NE(stored, "0");
  // ...until the balance changes.
  coins().UpdateCoinAndSetText(25);
  EXPECT_EQ(Saved("Coin"),
            static_cast<int>(std::min<std::int64_t>(std::int64_t{c.balance} + 25, kTop)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredBalanceTest,
    testing::Values(
        StoredBalanceCase{"absent", "", 0, false},
        StoredBalanceCase{"saved", "UPDATE prefs SET value = 250 WHERE key = 'Coin'", 250, false},
        StoredBalanceCase{"negative", "UPDATE prefs SET value = -40 WHERE key = 'Coin'", 0, true},
        StoredBalanceCase{"at the top", "UPDATE prefs SET value = 2147483647 WHERE key = 'Coin'",
                          kTop, false},
        StoredBalanceCase{
            "text", "UPDATE prefs SET kind = 'string', value = 'lots' WHERE key = 'Coin'", 0, true},
        StoredBalanceCase{"beyond 32 bits",
                          "UPDATE prefs SET value = 1099511627776 WHERE key = 'Coin'", 0, true}),
    [](const auto& test) {
      std::string name = test.param.name;
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST_F(CoinCounterTest, ACountShowsWholeCoinsOnlyAndEndsOnTheBalance) {
  StartOnLevel(3, 1000);
  coins().UpdateCoinAndAnimateText(-357, 0.7f, 0.0f);
  EXPECT_EQ(balance(), 643);  // at once
  EXPECT_EQ(Saved("Coin"), 643);
  WatchCount(1000, 643, 0.8f);
  EXPECT_EQ(CoinLabel(), "643");
  // A wait holds the label before it counts.
  coins().UpdateCoinAndAnimateText(57, 0.3f, 0.5f);
  game_.Seconds(0.45f);
  EXPECT_EQ(CoinLabel(), "643");
  WatchCount(643, 700, 0.5f);
  EXPECT_EQ(CoinLabel(), "700");
}

TEST_F(CoinCounterTest, ThePayoutsStopAtTheTopOfTheBalance) {
  StartOnLevel(3, kTop - 10);
  coins().UpdateCoinAndAnimateText(2'000'000'000, 0.3f, 0.0f);
  EXPECT_EQ(balance(), kTop);
  EXPECT_EQ(Saved("Coin"), kTop);
  game_.Seconds(0.5f);
  EXPECT_EQ(CoinLabel(), "2147483647");
  coins().UpdateCoin(std::int64_t{kTop} * 4);  // a sum past 32 bits is held, not wrapped
  EXPECT_EQ(balance(), kTop);
  coins().UpdateCoin(-std::int64_t{kTop} * 4);
  EXPECT_EQ(balance(), 0);
}

TEST_F(CoinCounterTest, ABalanceTooLargeForAFloatStillEndsExact) {
  StartOnLevel(3, 16777217);  // 2^24 + 1: a float would show ...216
  coins().UpdateCoinAndAnimateText(2, 0.3f, 0.0f);
  game_.Seconds(0.5f);
  EXPECT_EQ(CoinLabel(), "16777219");
}

// A later count that ends first, and one that ends last: either way the label ends on the
// balance as it is, not on the balance when the later count started.
struct OverlapCase {
  float firstSeconds;
  float secondSeconds;
};

class OverlappingCountTest : public CoinCounterTest,
                             public testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlappingCountTest, TheLabelEndsOnTheCurrentBalance) {
  StartOnLevel(3, 100);
  coins().UpdateCoinAndAnimateText(200, GetParam().firstSeconds, 0.27f);
  game_.Seconds(0.5f);
  coins().UpdateCoinAndAnimateText(50, GetParam().secondSeconds, 0.0f);
  WatchCount(CoinLabel().empty() ? 100 : std::stoll(CoinLabel()), 350, 2.8f);
  EXPECT_EQ(CoinLabel(), "350");
  EXPECT_EQ(coins().shownCoins(), 350);
}

INSTANTIATE_TEST_SUITE_P(Orders, OverlappingCountTest,
                         testing::Values(OverlapCase{2.18f, 0.3f}, OverlapCase{0.5f, 1.5f}));

TEST_F(CoinCounterTest, SettingTheTextStopsARunningCount) {
  StartOnLevel(3, 100);
  coins().UpdateCoinAndAnimateText(200, 1.0f, 0.0f);
  game_.Seconds(0.2f);
  coins().UpdateCoinAndSetText(-60);  // the rank panel's way: the label drops at once
  EXPECT_EQ(CoinLabel(), "240");
  game_.Seconds(1.2f);
  EXPECT_EQ(CoinLabel(), "240");
}

TEST_F(CoinCounterTest, ABurstFliesTwentyFiveCoinsIntoTheCounterWithTheirCue) {
  StartOnLevel(3, 100);
  engine::GameObject* landing = runtime().scene().Find("CoinCanvas/CoinCounter/Icon/Landing");
  ASSERT_NE(landing, nullptr);
  const int cuesBefore = Sounds("CoinReach");
  coins().UpdateAndAnimateCoins(40, BurstStart());
  EXPECT_EQ(balance(), 140);
  EXPECT_EQ(Saved("Coin"), 140);
  const auto flying = landing->GetComponentsInChildren<vantrel::Coin>();
  ASSERT_EQ(flying.size(), 25u);
  // Each starts at the start point, a quarter of its size.
  EXPECT_NEAR(glm::distance(flying.front()->transform().position(), BurstStart().position()), 0.0f,
              1e-3f);
  EXPECT_NEAR(flying.front()->transform().localScale().x, 0.25f, 1e-4f);
  game_.Seconds(0.25f);
  EXPECT_EQ(CoinLabel(), "100");  // the count starts 0.27 s in
  game_.Seconds(0.75f);
  const int landedByOneSecond = Sounds("CoinReach") - cuesBefore;
  EXPECT_GT(landedByOneSecond, 0);
  EXPECT_LT(landedByOneSecond, 25);
  game_.Seconds(1.6f);  // the last lands at 2.38 s, the count ends at 2.45 s
  EXPECT_EQ(Sounds("CoinReach") - cuesBefore, 25);
  EXPECT_EQ(CoinLabel(), "140");
  EXPECT_TRUE(landing->GetComponentsInChildren<vantrel::Coin>(true).empty())
      << "landed coins are removed, not kept hidden";
}

TEST_F(CoinCounterTest, ARetryDuringABurstRemovesTheFlyingCoinsAndKeepsTheGain) {
  StartOnLevel(3, 100);
  engine::GameObject* landing = runtime().scene().Find("CoinCanvas/CoinCounter/Icon/Landing");
  const int cuesBefore = Sounds("CoinReach");
  coins().UpdateAndAnimateCoins(0, BurstStart());  // a gain of 0 still flies 25 coins
  ASSERT_EQ(landing->GetComponentsInChildren<vantrel::Coin>().size(), 25u);
  game_.Seconds(0.9f);
  const int landed = Sounds("CoinReach") - cuesBefore;
  ASSERT_LT(landed, 25);
  vantrel::Managers* registry = runtime().scene().FindObjectOfType<vantrel::Managers>();
  registry->Initialize();  // the retry button
  game_.Frames(2);         // the game-init raise reaches the coins in flight
  EXPECT_TRUE(landing->GetComponentsInChildren<vantrel::Coin>(true).empty());
  game_.Seconds(2.0f);
  EXPECT_EQ(Sounds("CoinReach") - cuesBefore, landed) << "no cue after the retry";
  EXPECT_EQ(balance(), 100);
  EXPECT_EQ(CoinLabel(), "100");
}

}  // namespace
}  // namespace meta_test
