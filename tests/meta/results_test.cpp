// How a settled level pays and leads on, in the whole game headless: the victory, lose and bonus
// panels with the level money, the rank panel with the player's row, the chest of places 1 to 3
// with its cards, the next, retry and continue buttons, the player's name, the settings switches
// and the too-difficult offer's claims.

#include <gmock/gmock.h>

#include <set>

#include "collect/hole_parent.h"
#include "collect/level.h"
#include "collect/obstacle.h"
#include "core/channels/event_channel.h"
#include "feedback/audio_manager.h"
#include "feedback/custom_haptic.h"
#include "flow/game_manager.h"
#include "flow/hole_race.h"
#include "meta/chest.h"
#include "meta/rank_element.h"
#include "meta/rank_manager.h"
#include "meta/result_rules.h"
#include "meta_game_fixture.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_field.h"
#include "race/player_car.h"
#include "scene/game_content.h"

namespace meta_test {
namespace {

using vantrel::RankManager;

constexpr const char* kNext = "ResultCanvas/Ranking/Next";
constexpr const char* kRetry = "ResultCanvas/Ranking/Retry";
constexpr const char* kRankPanel = "ResultCanvas/Ranking/Rank Panel";

class ResultsTest : public MetaGameTest {
 protected:
  bool Shown(const std::string& path) { return runtime().scene().Find(path) != nullptr; }
  RankManager& ranks() { return *RankManager::instance(runtime()); }
  // The level starts, its collect phase ends at once (nothing swallowed), the cars line up and
  // the player's car takes `place` at the finish.
  void FinishRaceAt(int place) {
    vantrel::PlayerCar* car = game_.SkipToRace();
    ASSERT_NE(car, nullptr);
    balanceAtFinish_ = balance();
    car->SetRank(place);
  }
  int LevelMoney() const {
    const auto paid = game_.trace.Of("level_money");
    return paid.empty() ? -1 : paid.back()["coins"].get<int>();
  }
  vantrel::Chest* ShownChest() {
    for (vantrel::Chest* chest : runtime().scene().FindObjectsOfType<vantrel::Chest>()) {
      if (chest->gameObject().activeInHierarchy()) return chest;
    }
    return nullptr;
  }
  int InitCount() const { return game_.trace.Count("phase", "init"); }

  std::int32_t balanceAtFinish_ = 0;
};

struct PlaceCase {
  const char* name;
  int place;
  const char* panel;
  const char* header;  // the lose panel's; nullptr for the victory panel
  const char* button;
};

class PlaceTest : public ResultsTest, public testing::WithParamInterface<PlaceCase> {};

TEST_P(PlaceTest, ThePanelPaysThenTheRankPanelPaysThePlaceAndLeadsOn) {
  const PlaceCase& c = GetParam();
  StartOnLevel(3, 500);
  FinishRaceAt(c.place);
  game_.Seconds(1.05f);
  // The result panel first, with the level money counted into the balance at once.
  ASSERT_TRUE(Shown(std::string("ResultCanvas/") + c.panel));
  EXPECT_EQ(game_.trace.Of("phase").back()["detail"], c.header ? "lose" : "victory");
  const int money = LevelMoney();
  EXPECT_EQ(money, 115) << "nothing collected pays the base, risen by 5% a level on level 4";
  // The place's reward rises with the level as the money does (a win has counted the level
  // since, so it is worked out here rather than asked of the rank panel).
  const vantrel::Level& level = *vantrel::Managers::levelManager(runtime())->currentLvl.Get();
  const int reward = vantrel::RisenAmount(*level.lvlInfo,
                                          game_.content().meta->rank.rankWiseMoney[c.place - 1], 4);
  // Everything the level pays was saved when it settled: the screens only show it.
  const int paid = money + (c.place <= 3 ? reward : 0);
  EXPECT_EQ(balance(), balanceAtFinish_ + paid);
  EXPECT_EQ(Saved("Coin"), balance());
  EXPECT_EQ(coins().shownCoins(), balanceAtFinish_) << "the label counts when the panel shows it";
  EXPECT_EQ(runtime()
                .scene()
                .Find(std::string("ResultCanvas/") + c.panel + "/Card/Money/Amount")
                ->GetComponent<engine::Text>()
                ->text(),
            std::to_string(money));
  if (c.header) {
    EXPECT_EQ(runtime()
                  .scene()
                  .Find("ResultCanvas/Lose Panel/Card/Title")
                  ->GetComponent<engine::Text>()
                  ->text(),
              c.header);
  }
  // Then the rank panel: the player's row at the place, opponents elsewhere, all names distinct.
  ASSERT_TRUE(Shown(kRankPanel));
  std::set<std::string> names;
  const auto rows = ranks().rows();
  ASSERT_EQ(rows.size(), 5u);
  for (std::size_t j = 0; j < rows.size(); ++j) {
    const bool player = static_cast<int>(j) == c.place - 1;
    EXPECT_EQ(rows[j]->isHighlighted(), player) << j;
    if (player) {
      EXPECT_EQ(rows[j]->shownName(), "Player");
    } else {
      EXPECT_FALSE(rows[j]->shownName().empty());
      names.insert(rows[j]->shownName());
    }
  }
  EXPECT_EQ(names.size(), 4u) << "no opponent name twice";
  EXPECT_FALSE(Shown(kNext));
  EXPECT_FALSE(Shown(kRetry));

  game_.Seconds(2.05f);
  if (c.place <= 3) {
    vantrel::Chest* chest = ShownChest();
    ASSERT_NE(chest, nullptr) << "the chest of the place";
    EXPECT_EQ(chest->gameObject().name(), "Chest " + std::to_string(c.place));
    game_.Seconds(1.7f);  // lid, cards, then the button at 3.7 s
    EXPECT_EQ(chest->coinCard()->shownText(), std::to_string(reward));
    EXPECT_EQ(chest->coinCard()->shownIcon(), "coin");
    EXPECT_FLOAT_EQ(chest->coinCard()->transform().localScale().x, vantrel::Chest::kCardScale);
    EXPECT_EQ(balance(), balanceAtFinish_ + money + reward);
    EXPECT_EQ(coins().shownCoins(), balance());
  } else {
    // A lower place shows the retry at once and gives back the burst it takes.
    EXPECT_EQ(ShownChest(), nullptr);
    EXPECT_TRUE(Shown(kRetry));
    game_.Seconds(2.5f);
    EXPECT_EQ(balance(), balanceAtFinish_ + money);
    EXPECT_EQ(coins().shownCoins(), balance());
  }
  EXPECT_TRUE(Shown(c.button));
  EXPECT_FALSE(Shown(std::string(c.button) == kNext ? kRetry : kNext));
  EXPECT_EQ(Saved("Coin"), balance());

  // The button sets the game up again on the live scene: the next level or the same one.
  const int inits = InitCount();
  game_.TapUi(c.button);
  game_.Frames(3);
  EXPECT_EQ(InitCount(), inits + 1);
  EXPECT_FALSE(Shown(kRankPanel));
  EXPECT_FALSE(Shown(std::string("ResultCanvas/") + c.panel));
  EXPECT_EQ(vantrel::LevelManager::lvlCount(runtime()), c.place == 1 ? 4 : 3);
}

INSTANTIATE_TEST_SUITE_P(
    Places, PlaceTest,
    testing::Values(PlaceCase{"First", 1, "Victory Panel", nullptr, kNext},
                    PlaceCase{"Second", 2, "Lose Panel", "You're 2nd", kRetry},
                    PlaceCase{"Third", 3, "Lose Panel", "You're 3rd", kRetry},
                    PlaceCase{"Fourth", 4, "Lose Panel", "You're 4th", kRetry}),
    [](const testing::TestParamInfo<PlaceCase>& p) { return std::string(p.param.name); });

// A lower place's reward is shown leaving the label and flying back: with a balance smaller than
// the reward the label dips to 0, never below, and the player gains nothing from it.
TEST_F(ResultsTest, ALowerPlaceWithLessThanItsRewardGainsNothingFromIt) {
  StartOnLevel(3, 3);
  FinishRaceAt(5);
  const int reward = ranks().GetRewardOfRank(5);
  ASSERT_GT(reward, 3) << "the case needs a reward above the balance";
  game_.Seconds(1.05f);
  const int money = LevelMoney();
  EXPECT_EQ(balance(), 3 + money);
  const std::size_t writes = game_.trace.Of("pref").size();
  game_.Seconds(2.0f);  // the rank panel's burst starts: the label drops at once
  EXPECT_EQ(coins().shownCoins(), std::max(0, 3 + money - reward));
  EXPECT_GE(coins().shownCoins(), 0);
  game_.Seconds(2.6f);
  EXPECT_EQ(balance(), 3 + money) << "the place's burst gives back what it took, no more";
  EXPECT_EQ(coins().shownCoins(), balance());
  EXPECT_EQ(Saved("Coin"), balance());
  EXPECT_EQ(game_.trace.Of("pref").size(), writes) << "a lower place writes nothing";
}

// The level money is valued with the upgrades as they were played: a win (which resets them)
// pays what a loss pays for the same collection.
struct CollectedCase {
  const char* name;
  int place;
};

class CollectedMoneyTest : public ResultsTest, public testing::WithParamInterface<CollectedCase> {};

TEST_P(CollectedMoneyTest, AWinWithThePowerUpgradePaysWhatALossPays) {
  StartOnLevel(3, 0, {{"PowerUpgrade", 2}});
  game_.TapStart();
  vantrel::LevelManager& levels = *vantrel::Managers::levelManager(runtime());
  for (vantrel::Obstacle* o : runtime().scene().FindObjectsOfType<vantrel::Obstacle>()) {
    levels.AddObstacle(o->obstacleAsset);  // a full collection: the last one ends the phase
  }
  const vantrel::Level& level = *levels.currentLvl.Get();
  const int levelNumber = vantrel::LevelManager::lvlCount(runtime()) + 1;
  const int collected = vantrel::CalculatedMoney(*level.lvlInfo, levels.GetTotalValueOfGrabbed(),
                                                 level.totalBaseScoreInLvl, levelNumber);
  ASSERT_GT(levels.GetTotalValueOfGrabbed(), level.totalBaseScoreInLvl) << "with the power upgrade";
  ASSERT_EQ(collected, vantrel::CalculatedMoney(*level.lvlInfo, level.totalBaseScoreInLvl,
                                                level.totalBaseScoreInLvl, levelNumber))
      << "the power upgrade speeds the car; the money counts the level's value at most";
  vantrel::PlayerCar* car = game_.WaitForPlayerCar();
  ASSERT_NE(car, nullptr);
  car->SetRank(GetParam().place);
  game_.Seconds(1.05f);
  EXPECT_EQ(LevelMoney(), collected);
  EXPECT_EQ(Saved("PowerUpgrade"), GetParam().place == 1 ? 0 : 2);
}

INSTANTIATE_TEST_SUITE_P(Results, CollectedMoneyTest,
                         testing::Values(CollectedCase{"Won", 1}, CollectedCase{"Lost", 2}),
                         [](const auto& p) { return std::string(p.param.name); });

// A result whose save does not go through (another program holds the store's write lock): it
// is reported, nothing of it is paid or shown, and the level is set up again as the store holds
// it.
TEST_F(ResultsTest, AResultThatCannotBeSavedPaysNothingAndIsPlayedAgain) {
  StartOnLevel(3, 500, {{"Magnet", 4}});
  store_test::LogCapture log;
  {
    store_test::RawDatabase other(game_.saveFolder() / engine::PreferenceStore::kFileName);
    other.Exec("BEGIN IMMEDIATE");
    FinishRaceAt(1);
    other.Exec("ROLLBACK");
  }
  EXPECT_NE(log.Text().find("could not be saved"), std::string::npos) << log.Text();
  EXPECT_EQ(vantrel::LevelManager::lvlCount(runtime()), 3);
  EXPECT_EQ(balance(), 500);
  EXPECT_EQ(Saved("LevelCount"), 3);
  EXPECT_EQ(Saved("Coin"), 500);
  EXPECT_EQ(game_.content().meta->boosters[1]->count, 4);
  game_.Seconds(1.05f + 3.75f);
  EXPECT_EQ(LevelMoney(), 0);
  EXPECT_EQ(coins().shownCoins(), 500);
  vantrel::Chest* chest = ShownChest();
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->coinCard()->shownText(), "0");
  EXPECT_FLOAT_EQ(chest->boosterCard()->transform().localScale().x, 0.0f) << "no booster";
  game_.TapUi(kNext);
  game_.Frames(3);
  EXPECT_EQ(vantrel::LevelManager::lvlCount(runtime()), 3) << "the same level again";
  EXPECT_EQ(balance(), 500);
}

TEST_F(ResultsTest, TheVeryFirstWinFindsTheSecondBoosterBesideTheCoins) {
  StartOnLevel(0, 0);
  vantrel::BoosterInfoAsset& magnet = *game_.content().meta->boosters[1];
  const int before = Saved(magnet.name(), 0);
  FinishRaceAt(1);
  game_.Seconds(1.05f + 3.75f);
  vantrel::Chest* chest = ShownChest();
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->boosterCard()->shownIcon(), magnet.icon);
  EXPECT_EQ(chest->boosterCard()->shownText(), "1");
  EXPECT_EQ(Saved(magnet.name(), 0), before + 1);
  const auto cardAt = [](vantrel::ChestCard* card) {
    return card->GetComponent<engine::RectTransform>()->anchoredPosition();
  };
  // Beside the chest: the booster's on its right, the coins' on its left.
  EXPECT_EQ(cardAt(chest->boosterCard()), vantrel::Chest::kCardPlace);
  EXPECT_EQ(cardAt(chest->coinCard()),
            glm::vec2(-vantrel::Chest::kCardPlace.x, vantrel::Chest::kCardPlace.y));
  EXPECT_TRUE(Shown(kNext));
}

TEST_F(ResultsTest, ABonusLevelPaysItsMoneyAndGoesOnWithItsOwnButton) {
  StartOnLevel(5, 0, {{"TempLvl", 6}});
  ASSERT_TRUE(vantrel::LevelManager::isBonusLvl(runtime()));
  game_.TapStart();
  game_.hole->OnCompleteTime();  // a bonus level ends with its collect phase, as a win
  game_.Seconds(0.7f + 1.1f);    // the hole shrinks back, then the panel comes
  ASSERT_TRUE(Shown("ResultCanvas/Bonus Panel"));
  EXPECT_EQ(LevelMoney(), 188) << "the bonus level's own base, risen by 5% a level on level 6";
  game_.Seconds(4.0f);
  EXPECT_FALSE(Shown(kRankPanel));
  EXPECT_EQ(ShownChest(), nullptr);
  EXPECT_FALSE(Shown(kNext));
  EXPECT_FALSE(Shown(kRetry));
  const int inits = InitCount();
  game_.TapUi("ResultCanvas/Bonus Panel/Card/Continue");
  game_.Frames(3);
  EXPECT_EQ(InitCount(), inits + 1);
  EXPECT_FALSE(vantrel::LevelManager::isBonusLvl(runtime()));
}

TEST_F(ResultsTest, APlaceWithoutARowStillLeadsOnWithTheRetry) {
  StartOnLevel(3, 200);
  game_.TapStart();
  vantrel::Managers::gameManager(runtime())->Result(false);  // no race: no place
  game_.Seconds(1.1f);
  ASSERT_TRUE(Shown(kRankPanel));
  for (const vantrel::RankElement* row : ranks().rows()) EXPECT_FALSE(row->isHighlighted());
  EXPECT_TRUE(Shown(kRetry));
  EXPECT_EQ(runtime()
                .scene()
                .Find("ResultCanvas/Lose Panel/Card/Title")
                ->GetComponent<engine::Text>()
                ->text(),
            "You're 0");
  game_.Seconds(3.0f);
  EXPECT_EQ(balance(), 200 + LevelMoney()) << "no reward for no place";
}

TEST_F(ResultsTest, TheNameIsStoredAsTypedWhateverItHolds) {
  StartOnLevel(3, 0);
  auto* field =
      runtime().scene().Find("Game Canvas/Name Field")->GetComponent<engine::InputField>();
  EXPECT_EQ(field->text(), "Player") << "the first launch";
  const int limit = game_.content().meta->rank.nameLength;
  const std::pair<std::string, std::string> typed[] = {
      {"Bo'b\"; --", "Bo'b\"; --"},
      {"Robert'); DROP TABLE prefs;--", "Robert'); DR"},
      {std::string(40, 'W'), std::string(static_cast<std::size_t>(limit), 'W')},
      {"山田太郎", "山田太郎"},
      {"مريم", "مريم"},
      {"Zoë Ångström-Σοφία", "Zoë Ångström"},
  };
  for (const auto& [text, kept] : typed) {
    field->SetText(text);
    EXPECT_EQ(field->text(), kept);
    EXPECT_EQ(ranks().GetPlayerName(), kept);
    EXPECT_EQ(store_test::SavedValue(game_.saveFolder(), "PlayerName"), kept) << "on disk";
  }
  // The last name is the player's in the race's row and again in the field after a retry.
  FinishRaceAt(2);
  game_.Seconds(1.05f);
  EXPECT_EQ(ranks().rows()[1]->shownName(), "Zoë Ångström");
  game_.Seconds(3.8f);
  game_.TapUi(kRetry);
  game_.Frames(3);
  EXPECT_EQ(field->text(), "Zoë Ångström");
  EXPECT_TRUE(field->gameObject().activeInHierarchy());
}

TEST_F(ResultsTest, TheSettingsSwitchSoundAndHapticsAtOnceAndSaveThem) {
  StartOnLevel(3, 0);
  game_.TapUi("Game Canvas/Name Field/Settings");
  ASSERT_TRUE(Shown("SettingsCanvas/Settings Panel"));
  const std::string sound = "SettingsCanvas/Settings Panel/Card/SOUND Switch";
  const std::string haptic = "SettingsCanvas/Settings Panel/Card/HAPTICS Switch";
  const auto label = [&](const std::string& path) {
    return runtime().scene().Find(path + "/Label")->GetComponent<engine::Text>()->text();
  };
  EXPECT_EQ(label(sound), "ON");
  game_.TapUi(sound);
  EXPECT_EQ(Saved("Sound"), 0);
  EXPECT_EQ(label(sound), "OFF");
  EXPECT_FALSE(runtime().GetService<vantrel::GameAudio>()->isAudioOn());
  const int cues = Sounds("Button");
  game_.TapUi(haptic);  // a press: its cue stays silent now
  EXPECT_EQ(Sounds("Button"), cues);
  EXPECT_EQ(Saved("Haptic"), 0);
  EXPECT_EQ(label(haptic), "OFF");
  const int haptics = static_cast<int>(game_.trace.Of("haptic").size());
  runtime().GetService<vantrel::GameHaptics>()->SuccessButton();
  EXPECT_EQ(static_cast<int>(game_.trace.Of("haptic").size()), haptics) << "haptics are off";
  game_.TapUi(sound);
  EXPECT_EQ(Saved("Sound"), 1);
  EXPECT_TRUE(runtime().GetService<vantrel::GameAudio>()->isAudioOn());
  game_.TapUi("SettingsCanvas/Settings Panel/Card/Close");
  EXPECT_FALSE(Shown("SettingsCanvas/Settings Panel"));
  // Play starts: the start screen's name field and settings button go.
  game_.TapStart();
  EXPECT_FALSE(Shown("Game Canvas/Name Field"));
}

TEST_F(ResultsTest, TheOffersClaimRaisesTimerMagnetAndSpeedInThisOrder) {
  StartWith({{"LevelCount", 3}, {"TempLvl", 4}, {"AttemptCount", 4}});
  std::vector<std::string> order;
  std::vector<engine::Connection> listening;
  const auto& wiring = game_.content().wiring;
  using namespace vantrel::channel;
  const std::pair<const char*, vantrel::VoidEventChannelAsset*> claims[] = {
      {"_ClaimTimerBoosterEvent", &wiring.Channel<ClaimTimeBooster>()},
      {"_ClaimMagnetBoosterEvent", &wiring.Channel<ClaimMagnetBooster>()},
      {"_ClaimSpeedBoosterEvent", &wiring.Channel<ClaimSpeedBooster>()}};
  for (const auto& entry : claims) {
    const char* claim = entry.first;
    vantrel::VoidEventChannelAsset* channel = entry.second;
    ASSERT_TRUE(channel->onEventRaise.has_value());
    listening.push_back(channel->onEventRaise->Connect([&order, claim, this] {
      // Each claim comes with the offer already hidden.
      EXPECT_FALSE(Shown("OfferCanvas/TooDifficultPanel/Panel")) << claim;
      order.push_back(claim);
    }));
  }
  game_.TapUi("OfferCanvas/TooDifficultPanel/Panel/Card/Claim");
  EXPECT_EQ(Analytics("Claim All Boosters"), 1);
  game_.TapStart();
  EXPECT_THAT(order, testing::ElementsAre("_ClaimTimerBoosterEvent", "_ClaimMagnetBoosterEvent",
                                          "_ClaimSpeedBoosterEvent"));
}

TEST_F(ResultsTest, TheCarTablesNoticeIsTheEconomysOne) {
  StartOnLevel(3, 0);
  engine::GameObject* parent = runtime().scene().Find("BoosterCanvas");
  ASSERT_NE(parent, nullptr);
  engine::GameObject* notice =
      game_.content().race->prefabs.SpawnNotEnoughMoneyNotification(runtime().scene(), parent);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->name(), "NotEnoughMoney");
  EXPECT_NE(notice->GetComponent<engine::CanvasGroup>(), nullptr);
  EXPECT_EQ(notice->parent(), parent);
}

}  // namespace
}  // namespace meta_test
