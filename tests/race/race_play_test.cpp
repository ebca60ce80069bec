// The hand-over and the race in the whole game, headless: the track and the cars spawn in front
// of the hole, the car drops in and opens the fire panel, every collected object is fired into
// it, the assembled car drives to the start line, the countdown runs and the race settles the
// level.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "collect/hole_parent.h"
#include "collect/level.h"
#include "core/camera_director.h"
#include "data/obstacle_asset.h"
#include "flow/game_manager.h"
#include "flow/hole_race.h"
#include "flow/level_manager.h"
#include "flow/managers.h"
#include "platform/audio/engine_sound.h"
#include "platform/camera/virtual_camera.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/store/preference_store.h"
#include "race/acceleration_system.h"
#include "race/assemble_button.h"
#include "race/car_model.h"
#include "race/player_car.h"
#include "race/projectile.h"
#include "race/track.h"
#include "scene/game_content.h"
#include "support/booted_game.h"

namespace {

using test_support::BootedGame;

constexpr const char* kFireButton = "Game Canvas/FirePanel/FireButton";

bool PanelOpen(const BootedGame& game) {
  const engine::GameObject* panel = game.runtime().scene().Find("Game Canvas/FirePanel");
  return panel && panel->activeInHierarchy();
}

// Shots the fire button makes of a tally with this many single shots per entry.
int ShotsFor(const std::vector<vantrel::GrabbedItem>& tally, int singles) {
  int shots = 0;
  for (const vantrel::GrabbedItem& item : tally) {
    shots += std::min(item.count, singles) + (item.count > singles ? 1 : 0);
  }
  return shots;
}

// A touch anywhere, as a finger on the gauge.
void Touch(BootedGame& game) {
  game.input().InjectTap({270.0f, 300.0f});
  game.Frames(1);
}

// Where the player's car lines up: its spawn point's z plus the start offset.
float StartLineOf(const BootedGame& game) {
  const scene::RaceTuning& tuning = game.content().race->tuning;
  return game.hole->transform().position().z + tuning.carSpawnPoints.back().z +
         tuning.startPosOffset;
}

// Shifts at "Perfect!" in every gear (and taps when the hint asks) until the level settles.
void RaceWell(BootedGame& game, int limitFrames) {
  vantrel::AccelerationSystem* gauge = game.Find<vantrel::AccelerationSystem>();
  const vantrel::NeedleZones& zones = gauge->tuning().zones;
  const float aim = 0.5f * (zones.orangeZoneEndVal + zones.greenZoneEndVal);
  for (int i = 0; i < limitFrames && game.trace.Count("phase", "finish") == 0; ++i) {
    if (gauge->readsTaps() && (gauge->isTapHintShowing() || gauge->value() >= aim)) {
      Touch(game);
    } else {
      game.Frames(1);
    }
  }
}

TEST(RacePlayTest, LevelOneFromTheLastObjectToTheFinish) {
  BootedGame game;
  ASSERT_TRUE(game.StartGame());
  game.TapStart();
  for (int frame = 0; frame < 60 * 240 && !game.hole->isTimeComplete(); ++frame) {
    if (!game.SteerToNearest()) game.Frames(1);
  }
  ASSERT_TRUE(game.hole->isTimeComplete());
  const vantrel::LevelManager* levels = vantrel::Managers::levelManager(game.runtime());
  const std::vector<vantrel::GrabbedItem> tally = levels->grabbedItems();

  // The hole settles back to unit size, then the race is laid out in front of it.
  game.Seconds(0.75f);
  vantrel::PlayerCar* car = game.handOver->GetPlayerCar();
  ASSERT_NE(car, nullptr);
  ASSERT_NE(game.handOver->track(), nullptr);
  EXPECT_EQ(game.handOver->enemyCars().size(), 4u);
  EXPECT_EQ(game.prefs().GetString("CarSelector"), "0-0-0") << "the first level takes car 0";
  EXPECT_GT(car->transform().position().z, game.hole->transform().position().z);
  // The chassis lands 1.2 s after the spawn (four tyres) and opens the fire panel.
  EXPECT_FALSE(PanelOpen(game));
  game.Seconds(1.05f);
  EXPECT_FALSE(PanelOpen(game));
  game.Seconds(0.15f);
  ASSERT_TRUE(PanelOpen(game));

  const int cuesBefore = game.trace.Count("sound", "OutFromHole", "cue");
  game.TapUi(kFireButton);
  for (int i = 0;
       i < 60 * 10 && game.handOver->totalValueOfFired() < levels->GetTotalValueOfGrabbed(); ++i) {
    game.Frames(1);
  }
  // One projectile per shot, and the whole tally's value fired.
  EXPECT_EQ(game.trace.Count("sound", "OutFromHole", "cue") - cuesBefore, ShotsFor(tally, 6));
  EXPECT_FLOAT_EQ(game.handOver->totalValueOfFired(), levels->GetTotalValueOfGrabbed());
  for (std::size_t i = 0; i < tally.size(); ++i) {
    EXPECT_EQ(levels->grabbedItems()[i].count, tally[i].count) << "the level's tally is kept";
  }

  // Everything collected reveals every part; the car then drives to the start line.
  game.Seconds(2.5f);
  const vantrel::CarModel* model = car->carModel();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->partNo(), model->partCount());
  for (const auto& part : model->carParts()) EXPECT_TRUE(part->gameObject().activeSelf());
  EXPECT_TRUE(game.runtime().scene().FindObjectsOfType<vantrel::Projectile>().empty())
      << "every projectile has landed";
  game.Seconds(1.6f);
  EXPECT_NEAR(car->transform().position().z, StartLineOf(game), 1e-3f);
  // At the line the gauge opens and the countdown runs; at "GO!" every car is off.
  vantrel::AccelerationSystem* gauge = game.Find<vantrel::AccelerationSystem>();
  EXPECT_TRUE(gauge->acceleratorMeter()->activeInHierarchy());
  EXPECT_EQ(game.trace.Count("sound", "Count3", "cue"), 1);
  game.Seconds(3.3f);
  EXPECT_EQ(game.trace.Count("sound", "Go", "cue"), 1);
  EXPECT_EQ(game.hole->transform().localScale(), glm::vec3(0.0f)) << "the hole is gone";
  EXPECT_GT(car->speed(), 0.0f);
  for (const auto& rival : game.handOver->enemyCars()) EXPECT_GT(rival->speed(), 0.0f);

  // The engine sounds, fed by the gauge: its rpm follows the needle, and every gear change
  // raises its pitch.
  game.Seconds(1.0f);
  const engine::EngineSound* engine = car->engineSound();
  ASSERT_NE(engine, nullptr);
  EXPECT_TRUE(engine->enabled());
  EXPECT_NEAR(engine->currentRpm(), gauge->value() * 8000.0f, 1.0f);
  EXPECT_NEAR(engine->pitchMultiplier(), 1.0f + 0.1f * static_cast<float>(gauge->shift() + 1),
              1e-4f);
  // Shifting at "Perfect!" every time wins from the back of the grid.
  RaceWell(game, 60 * 30);
  ASSERT_EQ(game.trace.Count("phase", "finish"), 1);
  EXPECT_EQ(car->rank(), 1);
  const auto results = game.trace.Of("result");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0]["won"].get<bool>());
  EXPECT_FALSE(gauge->readsTaps());
  // Taps after the finish change nothing: the car runs out past the end.
  const float speed = car->speed();
  for (int i = 0; i < 10; ++i) Touch(game);
  EXPECT_EQ(car->speed(), speed);
  game.Seconds(1.0f);
  EXPECT_GT(car->transform().position().z, game.handOver->track()->GetEndZPos());
  EXPECT_FALSE(engine->enabled()) << "the engine stops at the finish";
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
  ASSERT_NE(game.handOver->GetPlayerCar(), nullptr);
  vantrel::ObstacleAsset* kind =
      vantrel::Managers::levelManager(game.runtime())->grabbedItems().back().obstacleAsset;
  const float before = game.handOver->totalValueOfFired();
  game.handOver->FireObstacles(kind, 5);
  game.Frames(1);
  EXPECT_EQ(game.runtime().scene().FindObjectsOfType<vantrel::Projectile>().size(), 1u);
  EXPECT_FLOAT_EQ(game.handOver->totalValueOfFired() - before, 5.0f * kind->GetCalculatedValue());
  game.Seconds(0.6f);
  EXPECT_TRUE(game.runtime().scene().FindObjectsOfType<vantrel::Projectile>().empty());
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

TEST(RacePlayTest, NothingCollectedRacesAtTheSlowestSpeedAndLoses) {
  BootedGame game;
  game.prefs().SetInt("LevelCount", 1);  // past the first race, which teaches every gear
  ASSERT_TRUE(game.StartGame());
  game.hole->transform().SetPosition({1.5f, 0.0f, 2.0f});  // the race lines up wherever it ends
  EndCollectingNow(game);
  game.Seconds(1.3f);  // the chassis has landed: the panel hands over at once
  EXPECT_FALSE(game.Find<vantrel::AssembleButton>()->isPressable());
  vantrel::PlayerCar* car = game.handOver->GetPlayerCar();
  ASSERT_NE(car, nullptr);
  game.Seconds(1.5f + 0.55f + 1.6f);
  EXPECT_NEAR(car->transform().position().z, StartLineOf(game), 1e-3f);
  EXPECT_EQ(car->carModel()->partNo(), 0) << "nothing fired, nothing revealed";
  game.Seconds(3.3f);
  const scene::RaceTuning& tuning = game.content().race->tuning;
  EXPECT_FLOAT_EQ(car->speed(), tuning.minOfCarSpeed);
  // No tap but the two the hint waits for: the faster rivals get there first, in the order of
  // their speeds.
  vantrel::AccelerationSystem* gauge = game.Find<vantrel::AccelerationSystem>();
  for (int i = 0; i < 60 * 30 && game.trace.Count("phase", "finish") == 0; ++i) {
    if (gauge->isTapHintShowing()) {
      Touch(game);
    } else {
      game.Frames(1);
    }
  }
  ASSERT_EQ(game.trace.Count("phase", "finish"), 1);
  EXPECT_GT(car->rank(), 2);
  EXPECT_FALSE(game.trace.Of("result").at(0)["won"].get<bool>());
  game.Seconds(10.0f);  // the slower rivals come in too
  for (const auto& rival : game.handOver->enemyCars()) {
    ASSERT_TRUE(rival);
    EXPECT_GE(rival->rank(), 1);
    for (const auto& other : game.handOver->enemyCars()) {
      if (other->speed() > rival->speed()) {
        EXPECT_LT(other->rank(), rival->rank());
      }
    }
  }
}

TEST(RacePlayTest, TheCameraFramesEachPhase) {
  BootedGame game;
  ASSERT_TRUE(game.StartGame());
  const auto* rig = game.Find<engine::VirtualCamera>();
  const vantrel::CameraDirector::Views& views = game.content().collectTuning.views;
  // The level's set-up: on the hole, at the collect view.
  EXPECT_EQ(rig->follow(), &game.hole->transform());
  EXPECT_NEAR(glm::distance(rig->gameObject().transform().eulerAngles(), views.initialRotations),
              0.0f, 1e-3f);
  game.TapStart();
  game.Frames(2);
  game.hole->OnCompleteTime();
  game.Seconds(0.68f);
  EXPECT_NEAR(glm::distance(rig->followOffset(), views.offsetOnCompleteTime), 0.0f, 0.05f);
  // The cars spawned: the view pulls back to frame them.
  game.Seconds(0.8f);
  EXPECT_NEAR(glm::distance(rig->followOffset(), views.offsetOnSpawnCars), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::distance(rig->gameObject().transform().eulerAngles(), views.rotOnSpawnCars),
              0.0f, 1e-2f);
  // Nothing to fire: 1.5 s after the chassis lands the camera takes the car, damped at first.
  const engine::Transform* car = &game.handOver->GetPlayerCar()->transform();
  const double landed = game.runtime().time().time + 0.45;
  for (int i = 0; i < 180 && rig->follow() != car; ++i) game.Frames(1);
  EXPECT_EQ(rig->follow(), car);
  EXPECT_NEAR(game.runtime().time().time - landed, 1.5, 0.05);
  EXPECT_GT(rig->xDamping(), 4.5f);
  game.Seconds(0.6f);
  EXPECT_EQ(rig->damping(), glm::vec3(0.0f));
  EXPECT_NEAR(glm::distance(rig->followOffset(), views.offsetOnCompleteBullets), 0.0f, 1e-3f);
  EXPECT_NEAR(
      glm::distance(rig->gameObject().transform().eulerAngles(), views.rotOnCompleteBullets), 0.0f,
      1e-2f);
  EXPECT_EQ(rig->fieldOfView(), 60.0f);
}

}  // namespace
