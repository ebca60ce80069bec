// The hand-over in the whole game, headless: the track and the cars spawn in front of the hole,
// the car drops in and opens the fire panel, every collected object is fired into it, and the
// assembled car drives to the start line.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "collect/hole_parent.h"
#include "core/game_manager.h"
#include "core/level.h"
#include "core/level_manager.h"
#include "core/managers.h"
#include "data/obstacle_so.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/store/preference_store.h"
#include "race/assemble_button.h"
#include "race/car_model.h"
#include "race/player_car.h"
#include "race/projectile.h"
#include "race/track.h"
#include "support/booted_game.h"

namespace {

using test_support::BootedGame;

constexpr const char* kFireButton = "Game Canvas/FirePanel/FireButton";

bool PanelOpen(const BootedGame& game) {
  const engine::GameObject* panel = game.runtime().scene().Find("Game Canvas/FirePanel");
  return panel && panel->activeInHierarchy();
}

// Shots the fire button makes of a tally with this many single shots per entry.
int ShotsFor(const std::vector<VANTREL::GrabbedItem>& tally, int singles) {
  int shots = 0;
  for (const VANTREL::GrabbedItem& item : tally) {
    shots += std::min(item.Count, singles) + (item.Count > singles ? 1 : 0);
  }
  return shots;
}

TEST(RacePlayTest, LevelOneFromTheLastObjectToTheAssembledCarAtTheStartLine) {
  BootedGame game;
  ASSERT_TRUE(game.StartGame());
  game.TapStart();
  for (int frame = 0; frame < 60 * 240 && !game.hole->isTimeComplete(); ++frame) {
    if (!game.SteerToNearest()) game.Frames(1);
  }
  ASSERT_TRUE(game.hole->isTimeComplete());
  const VANTREL::LevelManager* levels = VANTREL::Managers::LevelManager(game.runtime());
  const std::vector<VANTREL::GrabbedItem> tally = levels->grabbedItems();

  // The hole settles back to unit size, then the race is laid out in front of it.
  game.Seconds(0.75f);
  VANTREL::PlayerCar* car = game.hole->GetPlayerCar();
  ASSERT_NE(car, nullptr);
  ASSERT_NE(game.hole->track(), nullptr);
  EXPECT_EQ(game.hole->enemyCars().size(), 4u);
  EXPECT_EQ(game.prefs().GetString("CarSelector"), "0-0-0") << "the first level takes car 0";
  EXPECT_GT(car->transform().position().z, game.hole->transform().position().z);
  for (const auto& rival : game.hole->enemyCars()) {
    ASSERT_TRUE(rival);
    EXPECT_GT(rival->transform().position().z, car->transform().position().z)
        << "the rivals wait on the start line";
  }
  // The chassis lands 1.2 s after the spawn (four tyres) and opens the fire panel.
  EXPECT_FALSE(PanelOpen(game));
  game.Seconds(1.05f);
  EXPECT_FALSE(PanelOpen(game));
  game.Seconds(0.15f);
  ASSERT_TRUE(PanelOpen(game));

  const int cuesBefore = game.trace.Count("sound", "OutFromHole", "cue");
  game.TapUi(kFireButton);
  for (int i = 0; i < 60 * 10 && game.hole->totalValueOfFired() < levels->GetTotalValueOfGrabbed();
       ++i) {
    game.Frames(1);
  }
  // One projectile per shot, and the whole tally's value fired.
  EXPECT_EQ(game.trace.Count("sound", "OutFromHole", "cue") - cuesBefore, ShotsFor(tally, 6));
  EXPECT_FLOAT_EQ(game.hole->totalValueOfFired(), levels->GetTotalValueOfGrabbed());
  EXPECT_EQ(levels->grabbedItems().size(), tally.size());
  for (std::size_t i = 0; i < tally.size(); ++i) {
    EXPECT_EQ(levels->grabbedItems()[i].Count, tally[i].Count) << "the level's tally is kept";
  }

  // Everything collected reveals every part; the car then drives to the start line.
  game.Seconds(2.5f);
  const VANTREL::CarModel* model = car->carModel();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->partNo(), model->partCount());
  for (const auto& part : model->carParts()) EXPECT_TRUE(part->gameObject().activeSelf());
  EXPECT_TRUE(game.runtime().scene().FindObjectsOfType<VANTREL::Projectile>().empty())
      << "every projectile has landed";
  game.Seconds(1.6f);
  const float startLine = game.hole->enemyCars()[0]->transform().position().z;
  EXPECT_NEAR(car->transform().position().z, startLine, 1e-3f);
  EXPECT_EQ(game.trace.Count("phase", "finish"), 1);
}

// The collect phase ended at once, with what little was swallowed.
void EndCollectingNow(BootedGame& game) {
  game.TapStart();
  game.Frames(2);
  game.hole->OnCompleteTime();
  game.Seconds(0.75f);
}

TEST(RacePlayTest, EachShotIsOneProjectileCarryingTheValueOfItsCount) {
  BootedGame game;
  ASSERT_TRUE(game.StartGame());
  EndCollectingNow(game);
  ASSERT_NE(game.hole->GetPlayerCar(), nullptr);
  VANTREL::Obstacle_SO* kind =
      VANTREL::Managers::LevelManager(game.runtime())->grabbedItems().back().Obstacle_SO;
  const float before = game.hole->totalValueOfFired();
  game.hole->FireObstacles(kind, 5);
  game.Frames(1);
  EXPECT_EQ(game.runtime().scene().FindObjectsOfType<VANTREL::Projectile>().size(), 1u);
  EXPECT_FLOAT_EQ(game.hole->totalValueOfFired() - before, 5.0f * kind->GetCalculatedValue());
  game.Seconds(0.6f);
  EXPECT_TRUE(game.runtime().scene().FindObjectsOfType<VANTREL::Projectile>().empty());
}

TEST(RacePlayTest, AStoredCarChoiceThatIsNotInTheTableIsReadAsTheDefault) {
  for (const char* stored : {"7-9-1", "car-one", "0-99-0"}) {
    SCOPED_TRACE(stored);
    BootedGame game;
    game.prefs().SetInt("LevelCount", 1);  // the second level
    game.prefs().SetString("CarSelector", stored);
    std::vector<std::string> warnings;
    engine::log::SetSink([&](engine::log::Level level, std::string_view message) {
      if (level == engine::log::Level::Warning && message.find("CarSelector") != message.npos)
        warnings.emplace_back(message);
    });
    ASSERT_TRUE(game.StartGame());
    EXPECT_EQ(game.prefs().GetString("CarSelector"), stored) << "kept until the game writes it";
    EndCollectingNow(game);
    engine::log::SetSink({});
    EXPECT_EQ(warnings.size(), 1u);
    // "0-0-0" on level number 1: the next car, car 1, in a colour drawn to differ from 0.
    const std::string written = game.prefs().GetString("CarSelector");
    EXPECT_EQ(written.substr(0, 2), "1-");
    EXPECT_NE(written, "1-0-1");
    EXPECT_EQ(written.substr(written.size() - 2), "-1");
  }
}

TEST(RacePlayTest, NothingCollectedDrivesOnWithoutAPress) {
  BootedGame game;
  ASSERT_TRUE(game.StartGame());
  EndCollectingNow(game);
  game.Seconds(1.3f);  // the chassis has landed: the panel hands over at once
  EXPECT_FALSE(game.Find<VANTREL::AssembleButton>()->isPressable());
  VANTREL::PlayerCar* car = game.hole->GetPlayerCar();
  ASSERT_NE(car, nullptr);
  game.Seconds(1.5f + 0.55f + 1.6f);
  EXPECT_NEAR(car->transform().position().z, game.hole->enemyCars()[0]->transform().position().z,
              1e-3f);
  EXPECT_EQ(car->carModel()->partNo(), 0) << "nothing fired, nothing revealed";
}

}  // namespace
