// What the autoplay bot buys before a level and which boosters it uses during one.

#include "app/autoplay_shop.h"

#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "meta/coin_manager.h"
#include "platform/store/preference_store.h"
#include "support/booted_game.h"

namespace app {
namespace {

class AutoplayShopTest : public testing::Test {
 protected:
  void Save(const std::map<std::string, int>& values) {
    for (const auto& [key, value] : values) game_.prefs().SetInt(key, value);
  }
  // The bot plays `levels` levels, shifting perfectly so that it wins the races it can; the
  // report lines.
  std::vector<nlohmann::json> Play(int levels) {
    std::vector<nlohmann::json> lines;
    game_.Boot();
    AutoplayBot bot(
        game_.runtime(), levels,
        [&lines](const std::string& line) { lines.push_back(nlohmann::json::parse(line)); },
        BotSettings{1.0f, 1});
    for (int frame = 0; frame < 60 * 300 && !game_.runtime().quitRequested(); ++frame)
      game_.Frames(1);
    return lines;
  }
  // What each level paid, in order: its level money and, for places 1 to 3, the chest's coins
  // (a lower place's burst gives back what it took, so it adds nothing).
  std::vector<int> Paid(const std::vector<nlohmann::json>& lines) const {
    const std::vector<nlohmann::json> money = game_.trace.Of("level_money");
    const std::vector<nlohmann::json> rewards = game_.trace.Of("rank_reward");
    std::vector<int> paid;
    std::size_t reward = 0;
    for (std::size_t i = 0; i < lines.size() && i < money.size(); ++i) {
      int coins = money[i]["coins"].get<int>();
      const nlohmann::json& rank = lines[i]["rank"];
      if (rank.is_number() && rank.get<int>() <= 3 && reward < rewards.size()) {
        coins += rewards[reward++]["coins"].get<int>();
      }
      paid.push_back(coins);
    }
    return paid;
  }
  int Used(const std::string& booster) const {
    return game_.trace.Count("analytics", "Booster_" + booster + "_used");
  }

  test_support::BootedGame game_;
};

TEST_F(AutoplayShopTest, BuysTheCheapestUpgradeItCanAffordBeforeEachLevel) {
  // Size (40) is the cheapest; after the win everything is back at level 0 and time (30) is.
  Save({{"LevelCount", 3}, {"TempLvl", 4}, {"Coin", 100}, {"TimeUpgrade", 2}});
  const std::vector<nlohmann::json> lines = Play(2);
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0]["won"], true) << "the upgrades are reset only after a win";
  const std::vector<int> paid = Paid(lines);
  ASSERT_EQ(paid.size(), 2u);
  EXPECT_EQ(lines[0]["coins"], 100 - 40 + paid[0]) << "the balance after purchases and payouts";
  EXPECT_EQ(lines[1]["coins"], lines[0]["coins"].get<int>() - 30 + paid[1]);
  EXPECT_EQ(game_.prefs().GetInt("Coin"), lines[1]["coins"]);
  std::vector<std::string> bought;
  for (const nlohmann::json& write : game_.trace.Of("pref")) {
    const std::string key = write["key"];
    if (key.ends_with("Upgrade") && write["value"] == 1) bought.push_back(key);
  }
  EXPECT_THAT(bought, testing::ElementsAre("SizeUpgrade", "TimeUpgrade"));
  // The second level settles too: a win resets what was bought for it, a loss keeps it.
  EXPECT_EQ(game_.prefs().GetInt("TimeUpgrade"), lines[1]["won"] == true ? 0 : 1);
}

TEST_F(AutoplayShopTest, TakesTheOfferThatCoversTheScreenBeforeItShops) {
  // The fourth attempt: the offer of free boosters covers the upgrade panel until it is taken.
  Save({{"LevelCount", 3}, {"TempLvl", 4}, {"Coin", 100}, {"AttemptCount", 4}});
  const std::vector<nlohmann::json> lines = Play(1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(game_.trace.Count("analytics", "Claim All Boosters"), 1);
  std::vector<std::string> bought;
  for (const nlohmann::json& write : game_.trace.Of("pref")) {
    const std::string key = write["key"];
    if (key.ends_with("Upgrade") && write["value"] == 1) bought.push_back(key);
  }
  EXPECT_THAT(bought, testing::ElementsAre("TimeUpgrade")) << "the cheapest, once it could see it";
}

TEST_F(AutoplayShopTest, BuysNothingItCannotAffordAndPlaysOn) {
  Save({{"LevelCount", 3}, {"TempLvl", 4}, {"Coin", 29}});
  const std::vector<nlohmann::json> lines = Play(1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["coins"], 29 + Paid(lines)[0]);
  EXPECT_GT(lines[0]["swallowed"].get<int>(), 0);
}

// The booster policy, with the hole left still (nothing is swallowed, so the level falls behind
// as soon as a fifth of its time has gone).
class BoosterPolicyTest : public AutoplayShopTest {
 protected:
  // Plays seconds of the level without steering, the shop looking every frame.
  void StandStill(float seconds) {
    AutoplayShop shop(game_.runtime());
    shop.NewLevel();
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
      shop.Collecting();
      game_.Frames(1);
    }
  }
};

TEST_F(BoosterPolicyTest, UsesTheFirstBoosterInStockOnceTheLevelIsBehind) {
  Save({{"LevelCount", 3}, {"TempLvl", 4}, {"Coin", 1000}, {"Magnet", 2}, {"Speed", 1}});
  ASSERT_TRUE(game_.StartGame());
  game_.TapStart();
  StandStill(8.0f);  // under a fifth of the 45 s timer: on pace whatever was swallowed
  EXPECT_EQ(Used("Magnet") + Used("Speed") + Used("Timer"), 0);
  StandStill(2.5f);
  EXPECT_EQ(Used("Magnet"), 1) << "the first of the bar in stock (the time booster has none)";
  EXPECT_EQ(Used("Timer"), 0) << "it never pays for a booster";
  StandStill(1.2f);
  EXPECT_EQ(Used("Speed"), 1);
  StandStill(3.0f);
  EXPECT_EQ(Used("Magnet"), 1) << "each booster once a level";
  EXPECT_EQ(vantrel::CoinManager::coin(game_.runtime()), 1000);
}

}  // namespace
}  // namespace app
