// A race car's move: speed-based along its ease curve, the player's shifts adding to it or
// stalling it, reported as progress, and its run-out past the end once it has its place.

#include <gtest/gtest.h>

#include <vector>

#include "bare_model.h"
#include "core/channels/event_channel.h"
#include "feedback/game_audio.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/particle_system.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/tween/tween_manager.h"
#include "race/player_car.h"
#include "race/track.h"

namespace {

constexpr float kCarFrame = 1.0f / 60.0f;

// What a shift does to the player's car: a surge of twice the boost that fades linearly over
// a second, and a stall of one second.
vantrel::ShiftLead::Tuning Shifts() {
  return {engine::tween::EaseCurve::Linear(), 2.0f, 1.0f, 1.0f};
}

struct CarWorld {
  CarWorld() {
    race_test::RegisterBareModel(runtime, tweens, silent);
    engine::GameObject& root = runtime.scene().CreateObject("PlayerCar");
    engine::Transform& model = runtime.scene().CreateObject("Model", &root).transform();
    auto& wind = runtime.scene().CreateObject("Wind", &root).AddComponent<engine::ParticleSystem>();
    car = &root.AddComponent<vantrel::PlayerCar>(vantrel::PlayerCar::Setup{
        tweens, silent, model, Shifts(), engine::tween::EaseCurve::Linear(), wind, reachEndPoint});
    race_test::GiveBareModel(*car);
    car->setRaceSliderValue = [this](float v, int index) {
      progress.push_back(v);
      EXPECT_EQ(index, 0);
    };
    runtime.Frame(kCarFrame);
  }
  float z() const { return car->transform().position().z; }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) runtime.Frame(kCarFrame);
  }

  vantrel::SilentAudio silent;
  vantrel::IntEventChannelAsset reachEndPoint{"ReachEndPoint"};
  engine::Runtime runtime{1};
  engine::tween::TweenManager tweens{runtime};
  vantrel::PlayerCar* car = nullptr;
  std::vector<float> progress;
};

// The car 4 s into a linear race of 10 units per second, boosted after 2 s.
float ZAfterBoost(float boost) {
  CarWorld world;
  world.car->StartRace(engine::tween::EaseCurve::Linear(), 10.0f, 1000.0f, 0);
  world.Seconds(2.0f);
  world.car->Boost(boost);
  world.Seconds(2.0f);
  return world.z();
}

TEST(CarTest, AShiftAddsItsBoostForGoodWithASurgeAndNeverTakesGround) {
  const float none = ZAfterBoost(0.0f);
  EXPECT_NEAR(none, 40.0f, 0.2f) << "a boost of nothing changes nothing";
  // +3 for 2 s, and a surge of 6 fading over 1 s: 6 + 3 more.
  EXPECT_NEAR(ZAfterBoost(3.0f) - none, 9.0f, 0.3f);
  EXPECT_NEAR(ZAfterBoost(0.5f) - none, 1.5f, 0.1f);
  CarWorld world;
  world.car->StartRace(engine::tween::EaseCurve::Linear(), 10.0f, 1000.0f, 0);
  world.car->Boost(3.0f);
  world.car->Boost(0.5f);
  EXPECT_FLOAT_EQ(world.car->speed(), 13.5f);
  world.Seconds(2.0f);
  EXPECT_NEAR(world.car->groundSpeed(), 13.5f, 0.05f) << "the surge is over";
}

TEST(CarTest, ABadShiftStallsTheCarForAMomentAndCostsTheSameWheneverItComes) {
  const float none = ZAfterBoost(0.0f);
  // -3 for the 1 s stall: 3 units behind, and the speed is back.
  EXPECT_NEAR(none - ZAfterBoost(-3.0f), 3.0f, 0.1f);
  CarWorld world;
  world.car->StartRace(engine::tween::EaseCurve::Linear(), 10.0f, 1000.0f, 0);
  world.Seconds(0.5f);
  world.car->Boost(-3.0f);
  world.Seconds(0.5f);
  EXPECT_NEAR(world.car->groundSpeed(), 7.0f, 0.05f);
  EXPECT_FLOAT_EQ(world.car->speed(), 10.0f) << "the speed it races at is kept";
  world.Seconds(1.0f);
  EXPECT_NEAR(world.car->groundSpeed(), 10.0f, 0.05f);
  // Bad shifts on top of each other never stop the car: at most half its speed goes.
  for (int i = 0; i < 5; ++i) world.car->Boost(-3.0f);
  world.Seconds(0.5f);
  EXPECT_NEAR(world.car->groundSpeed(), 5.0f, 0.05f);
}

// A race curve whose last step lands a hair short of the end, with the car stalled behind its
// path: the path still ends at the end and the car drives on past it, at the path's last speed.
TEST(CarTest, AStalledCarDrivesOnPastTheEndOfAPathThatStopsJustShort) {
  CarWorld world;
  const engine::tween::EaseCurve shortOfTheEnd(
      {{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 0.99999f, 1.0f, 1.0f}});
  world.car->StartRace(shortOfTheEnd, 10.0f, 200.0f, 0);
  world.Seconds(19.0f);
  for (int i = 0; i < 5; ++i) world.car->Boost(-3.0f);
  world.Seconds(1.2f);
  ASSERT_LT(world.z(), 200.0f);
  world.Seconds(3.0f);
  EXPECT_GT(world.z(), 200.0f) << "the car waits behind the end of its path";
  EXPECT_GT(world.car->groundSpeed(), 5.0f);
}

TEST(CarTest, AShiftAfterThePlaceChangesNothing) {
  CarWorld world;
  world.car->StartRace(engine::tween::EaseCurve::Linear(), 10.0f, 100.0f, 0);
  world.Seconds(1.0f);
  world.car->Car::SetRank(2);
  world.car->Boost(3.0f);
  EXPECT_FLOAT_EQ(world.car->speed(), 10.0f);
  world.Seconds(9.5f);
  EXPECT_NEAR(world.z(), 105.0f, 0.2f) << "running out at its speed";
}

TEST(CarTest, ProgressStaysWithinTheRaceEvenPastTheEnd) {
  vantrel::SilentAudio silent;
  engine::Runtime runtime{1};
  engine::tween::TweenManager tweens{runtime};
  race_test::RegisterBareModel(runtime, tweens, silent);
  engine::GameObject& root = runtime.scene().CreateObject("EnemyCar");
  auto& car = root.AddComponent<vantrel::EnemyCar>(
      tweens, runtime.scene().CreateObject("Model", &root).transform());
  car.SetModel(race_test::kBareModel, nullptr);
  std::vector<float> progress;
  car.setRaceSliderValue = [&progress](float v, int index) {
    progress.push_back(v);
    EXPECT_EQ(index, 3);
  };
  root.transform().SetPosition({0.0f, 0.0f, 50.0f});
  car.StartRace(engine::tween::EaseCurve::Linear(), 20.0f, 90.0f, 3);
  for (int i = 0; i < 60; ++i) runtime.Frame(kCarFrame);
  ASSERT_FALSE(progress.empty());
  EXPECT_NEAR(progress.back(), 0.5f, 0.02f) << "measured from where the race began";
  // Ranked before the end: it runs out 30 past it while the race move still reports.
  car.SetRank(2);
  for (int i = 0; i < 150; ++i) runtime.Frame(kCarFrame);
  EXPECT_NEAR(root.transform().position().z, 120.0f, 1e-3f);
  for (float v : progress) {
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
  }
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(car.rank(), 2);
}

}  // namespace

namespace {

// Each car gets one place at the finish, however often it crosses into the volume.
TEST(CarTest, TheFinishRanksEachCarOnce) {
  vantrel::SilentAudio silent;
  engine::Runtime runtime{1};
  engine::tween::TweenManager tweens{runtime};
  race_test::RegisterBareModel(runtime, tweens, silent);
  auto& finish = runtime.scene().CreateObject("Finish").AddComponent<vantrel::FinishTrigger>();
  std::vector<vantrel::Car*> cars;
  std::vector<engine::BoxCollider*> bodies;
  for (const char* name : {"First", "Second"}) {
    engine::GameObject& root = runtime.scene().CreateObject(name);
    engine::Transform& model = runtime.scene().CreateObject("Model", &root).transform();
    cars.push_back(&root.AddComponent<vantrel::Car>(tweens, model));
    cars.back()->SetModel(race_test::kBareModel, nullptr);
    bodies.push_back(&root.AddComponent<engine::BoxCollider>(glm::vec3(1.0f)));
  }
  finish.OnTriggerEnter(*bodies[0]);
  finish.OnTriggerEnter(*bodies[0]);  // back in after its run-out
  finish.OnTriggerEnter(*bodies[1]);
  EXPECT_EQ(cars[0]->rank(), 1);
  EXPECT_EQ(cars[1]->rank(), 2);
  EXPECT_EQ(finish.rank(), 2);
}

}  // namespace
