// The too-difficult offer's head start in the whole game, headless: claimed, it puts the player's
// car ahead at the start line of that level's race and of no later one; and what a lost race
// failed at, as the next offer reads it.

#include <gtest/gtest.h>

#include <string>

#include "collect/hole_parent.h"
#include "collect/obstacle.h"
#include "core/too_difficult_panel.h"
#include "flow/hole_race.h"
#include "flow/level_manager.h"
#include "flow/managers.h"
#include "platform/runtime/game_object.h"
#include "platform/store/preference_store.h"
#include "race/acceleration_system.h"
#include "race/player_car.h"
#include "scene/game_content.h"
#include "support/booted_game.h"

namespace {

using test_support::BootedGame;
using vantrel::TooDifficultHelp;

constexpr const char* kOffer = "OfferCanvas/TooDifficultPanel/Panel/Card/";

// Where the player's car lines up without a head start: its spawn point's z plus the start offset.
float StartLineOf(const BootedGame& game) {
  const scene::RaceTuning& tuning = game.content().race->tuning;
  return game.hole->transform().position().z + tuning.carSpawnPoints.back().z +
         tuning.startPosOffset;
}

// Level 4 on its fourth attempt, after three failures of the kinds recorded.
void StartOnTheFourthAttempt(BootedGame& game, const std::string& failures) {
  game.prefs().SetInt("LevelCount", 3);
  game.prefs().SetInt("TempLvl", 4);
  game.prefs().SetInt("AttemptCount", 4);
  game.prefs().SetString("AttemptFailures", failures);
  ASSERT_TRUE(game.StartGame());
}

// The collect phase ended at once with nothing swallowed (or with everything, swallowed in one
// frame); returns the player's car once it stands at its start line.
vantrel::PlayerCar* ToTheStartLine(BootedGame& game, bool collectAll = false) {
  game.TapStart();
  game.Frames(2);
  vantrel::LevelManager& levels = *vantrel::Managers::levelManager(game.runtime());
  if (collectAll) {
    // The last one ends the collect phase.
    for (vantrel::Obstacle* o : game.Resting()) levels.AddObstacle(o->obstacleAsset);
  } else {
    game.hole->OnCompleteTime();
  }
  vantrel::PlayerCar* car = game.WaitForPlayerCar();
  if (!car) return nullptr;
  if (collectAll) {
    game.Seconds(1.3f);  // the chassis lands and opens the fire panel
    game.TapUi("Game Canvas/FirePanel/FireButton");
    for (int i = 0;
         i < 60 * 20 && game.handOver->totalValueOfFired() < levels.GetTotalValueOfGrabbed(); ++i) {
      game.Frames(1);
    }
  }
  // At the line the gauge opens.
  const engine::GameObject* gauge = game.Find<vantrel::AccelerationSystem>()->acceleratorMeter();
  for (int i = 0; i < 60 * 10 && !gauge->activeInHierarchy(); ++i) game.Frames(1);
  return gauge->activeInHierarchy() ? game.handOver->GetPlayerCar() : nullptr;
}

// The level set up again, as the retry button does.
void Retry(BootedGame& game) {
  game.Seconds(1.05f);
  game.runtime().scene().FindObjectOfType<vantrel::Managers>()->Initialize();
  game.Frames(2);
}

TEST(HeadStartTest, AClaimedHeadStartPutsTheCarAheadInThatRaceAlone) {
  BootedGame game;
  StartOnTheFourthAttempt(game, "race,race,race");
  auto* offer = game.Find<vantrel::TooDifficultPanel>();
  ASSERT_TRUE(offer->isOpen());
  ASSERT_EQ(offer->help(), TooDifficultHelp::HeadStart);
  game.TapUi(std::string(kOffer) + "Claim");
  EXPECT_FALSE(offer->isOpen());
  EXPECT_EQ(game.trace.Count("analytics", "Claim Head Start"), 1);
  EXPECT_EQ(game.trace.Count("analytics", "Claim All Boosters"), 0);

  vantrel::PlayerCar* car = ToTheStartLine(game);
  ASSERT_NE(car, nullptr);
  EXPECT_TRUE(game.handOver->hasHeadStart());
  const float headStart = game.content().race->tuning.headStart;
  ASSERT_GT(headStart, 0.0f);
  EXPECT_NEAR(car->transform().position().z, StartLineOf(game) + headStart, 1e-3f);
  for (const auto& rival : game.handOver->enemyCars()) {
    EXPECT_GT(car->transform().position().z, rival->transform().position().z)
        << "the head start stands ahead of every rival";
  }
  EXPECT_EQ(game.Find<vantrel::AccelerationSystem>()->lastVerdict(), "HEAD START!");

  // Lost with nothing collected: the collect phase fell short.
  game.Seconds(3.3f);  // "GO!"
  car->SetRank(2);
  EXPECT_EQ(store_test::SavedValue(game.saveFolder(), "AttemptFailures"), "race,race,collect");
  Retry(game);
  // The fifth attempt: the offer again, turned down; the race starts from the usual line.
  ASSERT_TRUE(offer->isOpen());
  EXPECT_EQ(offer->help(), TooDifficultHelp::HeadStart);
  game.TapUi(std::string(kOffer) + "Close");
  car = ToTheStartLine(game);
  ASSERT_NE(car, nullptr);
  EXPECT_FALSE(game.handOver->hasHeadStart());
  EXPECT_NEAR(car->transform().position().z, StartLineOf(game), 1e-3f);
  EXPECT_EQ(game.trace.Count("analytics", "Claim Head Start"), 1);
}

TEST(HeadStartTest, ARaceLostWithEverythingCollectedWasLostInTheRace) {
  BootedGame game;
  StartOnTheFourthAttempt(game, "collect,collect,race");
  ASSERT_EQ(game.Find<vantrel::TooDifficultPanel>()->help(), TooDifficultHelp::Boosters);
  game.TapUi(std::string(kOffer) + "Close");
  vantrel::PlayerCar* car = ToTheStartLine(game, true);
  ASSERT_NE(car, nullptr);
  game.Seconds(3.3f);  // "GO!"
  EXPECT_EQ(game.handOver->failedAt(), vantrel::FailureKind::Race);
  car->SetRank(3);
  EXPECT_EQ(store_test::SavedValue(game.saveFolder(), "AttemptFailures"), "collect,race,race");
  Retry(game);
  EXPECT_EQ(game.Find<vantrel::TooDifficultPanel>()->help(), TooDifficultHelp::HeadStart);
}

}  // namespace
