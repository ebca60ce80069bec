// What the autoplay bot buys before a level and which boosters it uses during one.

#include "app/autoplay_shop.h"

#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "collect/hole_parent.h"  // my_timer.h needs it whole
#include "collect/my_timer.h"
#include "flow/managers.h"
#include "meta/coin_manager.h"
#include "meta/upgrade_manager.h"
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

// Before the level, told how the last attempt went: the upgrade for what it lacked, the
// cheapest when it lacked nothing, nothing for a bot that does not buy.
TEST(AutoplayShopLessonTest, BuysWhatTheLastAttemptLacked) {
  struct Case {
    const char* name;
    AttemptLesson lesson;
    bool buys;
    std::vector<std::string> bought;
  };
  const Case cases[] = {
      {"a lost race: power", {.lostRace = true}, true, {"PowerUpgrade"}},
      {"objects too large for the hole: size",
       {.ranShort = true, .leftTooLarge = true},
       true,
       {"SizeUpgrade"}},
      {"out of time: time", {.ranShort = true}, true, {"TimeUpgrade"}},
      {"a lost race out of time: power first",
       {.ranShort = true, .lostRace = true},
       true,
       {"PowerUpgrade"}},
      {"nothing lacking: the cheapest (size, as time is at level 2)", {}, true, {"SizeUpgrade"}},
      {"a bot that does not buy", {.lostRace = true}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::BootedGame game;
    for (const auto& [key, value] : std::map<std::string, int>{
             {"LevelCount", 3}, {"TempLvl", 4}, {"Coin", 1000}, {"TimeUpgrade", 2}}) {
      game.prefs().SetInt(key, value);
    }
    ASSERT_TRUE(game.StartGame());
    ASSERT_TRUE(vantrel::Managers::upgradeManager(game.runtime())->isPanelOpen());
    AutoplayShop shop(game.runtime(), c.buys);
    shop.Learn(c.lesson);
    shop.NewLevel();
    for (int frame = 0; frame < 120 && shop.Shopping(); ++frame) game.Frames(1);
    EXPECT_FALSE(shop.Shopping());
    std::vector<std::string> bought;
    for (const nlohmann::json& write : game.trace.Of("pref")) {
      const std::string key = write["key"];
      if (key.ends_with("Upgrade") && write["value"] == (key == "TimeUpgrade" ? 3 : 1)) {
        bought.push_back(key);
      }
    }
    EXPECT_EQ(bought, c.bought);
  }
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
  Save({{"LevelCount", 3}, {"TempLvl", 4}, {"Coin", 1000}, {"Magnet", 1}, {"Speed", 1}});
  ASSERT_TRUE(game_.StartGame());
  game_.TapStart();
  const float timer = game_.Find<vantrel::MyTimer>()->seconds();
  StandStill(0.2f * timer - 0.7f);  // under a fifth of the timer: on pace whatever was swallowed
  EXPECT_EQ(Used("Magnet") + Used("Speed") + Used("Timer"), 0);
  StandStill(1.7f);
  EXPECT_EQ(Used("Magnet"), 1) << "the first of the bar in stock (the time booster has none)";
  EXPECT_EQ(Used("Timer"), 0) << "it never pays for a booster";
  StandStill(1.2f);
  EXPECT_EQ(Used("Speed"), 1);
  StandStill(3.0f);
  EXPECT_EQ(Used("Magnet"), 1) << "each booster once a level";
  EXPECT_EQ(vantrel::CoinManager::coin(game_.runtime()), 1000);
}

// At its first look, a second into the level, the bot spends what would pile up and what the
// last attempt lacked, before the level falls behind.
TEST_F(BoosterPolicyTest, SpendsASpareStockAndWhatTheLastAttemptLackedAtOnce) {
  struct Case {
    const char* name;
    std::map<std::string, int> stock;
    AttemptLesson lesson;
    std::vector<int> used;  // time, magnet, speed
  };
  const Case cases[] = {
      {"two magnets", {{"Magnet", 2}, {"Speed", 1}}, {}, {0, 1, 0}},
      {"after running out of time", {{"Timer", 1}, {"Speed", 1}}, {.ranShort = true}, {1, 0, 0}},
      {"after objects too large",
       {{"Magnet", 1}},
       {.ranShort = true, .leftTooLarge = true},
       {0, 1, 0}},
      {"one of each and nothing lacking",
       {{"Timer", 1}, {"Magnet", 1}, {"Speed", 1}},
       {},
       {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::BootedGame game;
    game.prefs().SetInt("LevelCount", 3);
    game.prefs().SetInt("TempLvl", 4);
    for (const auto& [key, value] : c.stock) game.prefs().SetInt(key, value);
    ASSERT_TRUE(game.StartGame());
    game.TapStart();
    AutoplayShop shop(game.runtime());
    shop.Learn(c.lesson);
    shop.NewLevel();
    for (int frame = 0; frame < 90; ++frame) {  // the first look only: a second and a half
      shop.Collecting();
      game.Frames(1);
    }
    const auto used = [&game](const std::string& booster) {
      return game.trace.Count("analytics", "Booster_" + booster + "_used");
    };
    EXPECT_EQ((std::vector<int>{used("Timer"), used("Magnet"), used("Speed")}), c.used);
  }
}

}  // namespace
}  // namespace app
