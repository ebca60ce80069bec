// The car's payoff once it is complete: when nothing is left to fire and every revealed part has
// landed, the car hops, a flash and sparkles go up from it, a firm tap is felt and "READY!" shows
// over the world; the drive to the start line keeps its time.

#include "race/assembly_payoff.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "collect/hole_parent.h"
#include "core/channels/game_channels.h"
#include "data/obstacle_asset.h"
#include "flow/hole_race.h"
#include "flow/level_manager.h"
#include "flow/managers.h"
#include "platform/render/particle_system.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/ui/text.h"
#include "race/car_model.h"
#include "race/player_car.h"
#include "scene/game_content.h"
#include "support/booted_game.h"

namespace {

using test_support::BootedGame;

constexpr double kFrame = 1.0 / 60.0;

// What the payoff looked like, frame by frame, from the car's spawn on.
struct Watched {
  double bulletsOver = -1.0;  // seconds of game time
  double lastPartLanded = -1.0;
  double payoff = -1.0;
  double driveStart = -1.0;
  float highestHop = 0.0f;
  int sparkles = 0;
  std::string label;
};

class AssemblyPayoffTest : public testing::Test {
 protected:
  // The collect phase ended at once, and the race laid out in front of the hole.
  void SetUp() override {
    ASSERT_TRUE(game_.StartGame());
    game_.TapStart();
    game_.Frames(2);
    game_.hole->OnCompleteTime();
    car_ = game_.WaitForPlayerCar();
    ASSERT_NE(car_, nullptr);
    payoff_ = game_.Find<vantrel::AssemblyPayoff>();
    ASSERT_NE(payoff_, nullptr);
    auto& over = game_.content().wiring.Channel<vantrel::channel::BulletsOver>();
    onBulletsOver_ = over.onEventRaise->Connect([this] { watched_.bulletsOver = Now(); });
  }

  double Now() const { return game_.runtime().time().time; }

  // Plays `seconds` and notes what the payoff and the car did.
  void Watch(float seconds) {
    const vantrel::CarModel& model = *car_->carModel();
    const float startZ = car_->transform().position().z;
    engine::GameObject* sparkles = game_.runtime().scene().Find("AssemblyPayoffEffects/Sparkles");
    ASSERT_NE(sparkles, nullptr);
    const engine::Text* label = &payoff_->label();
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
      const bool landedBefore = model.partsLanded() == model.partCount();
      game_.Frames(1);
      if (!landedBefore && model.partsLanded() == model.partCount())
        watched_.lastPartLanded = Now();
      if (watched_.payoff < 0.0 && payoff_->played() > 0) {
        watched_.payoff = Now();
        watched_.label = label->text();
      }
      if (watched_.payoff >= 0.0) {
        watched_.highestHop = std::max(watched_.highestHop, model.transform().localPosition().y);
        watched_.sparkles = std::max(
            watched_.sparkles, sparkles->GetComponent<engine::ParticleSystem>()->particleCount());
      }
      if (watched_.driveStart < 0.0 && car_->transform().position().z != startZ) {
        watched_.driveStart = Now();
      }
    }
  }

  BootedGame game_;
  vantrel::PlayerCar* car_ = nullptr;
  vantrel::AssemblyPayoff* payoff_ = nullptr;
  engine::Connection onBulletsOver_;
  Watched watched_;
};

// A shot worth the whole level reveals every part; the firing is over when the chassis lands
// (nothing was collected to fire), before the parts are down. The payoff waits for the last one.
TEST_F(AssemblyPayoffTest, AllPartsRevealedPayOffAsTheLastOneLands) {
  vantrel::ObstacleAsset* kind =
      vantrel::Managers::levelManager(game_.runtime())->grabbedItems().back().obstacleAsset;
  const float total = vantrel::Managers::levelManager(game_.runtime())->TotalBaseScoreInLvl();
  game_.handOver->FireObstacles(kind, static_cast<int>(total / kind->GetCalculatedValue()) + 1);
  const int hapticsBefore = game_.trace.Count("haptic", "medium", "kind");
  Watch(4.0f);
  const vantrel::CarModel& model = *car_->carModel();
  ASSERT_EQ(model.partNo(), model.partCount()) << "every part was revealed";
  ASSERT_GE(watched_.bulletsOver, 0.0);
  ASSERT_GE(watched_.lastPartLanded, 0.0);
  EXPECT_LT(watched_.bulletsOver, watched_.lastPartLanded);
  ASSERT_GE(watched_.payoff, 0.0) << "no payoff";
  EXPECT_GE(watched_.payoff, watched_.lastPartLanded) << "paid off before the car was complete";
  EXPECT_LE(watched_.payoff, watched_.lastPartLanded + 1.5 * kFrame);
  EXPECT_EQ(watched_.label, "READY!");
  EXPECT_GT(watched_.highestHop, 0.5f * vantrel::AssemblyPayoff::kHopHeight) << "the car hops";
  EXPECT_GT(watched_.sparkles, vantrel::AssemblyPayoff::kSparkleCount / 2);
  EXPECT_EQ(game_.trace.Count("haptic", "medium", "kind") - hapticsBefore, 1);
  EXPECT_FLOAT_EQ(model.transform().localPosition().y, 0.0f) << "back on its wheels";
  EXPECT_EQ(model.transform().localScale(), glm::vec3(1.0f));
  // The payoff comes before the drive, and the drive keeps its time after the firing.
  ASSERT_GE(watched_.driveStart, 0.0);
  EXPECT_LT(watched_.payoff, watched_.driveStart);
  EXPECT_NEAR(watched_.driveStart - watched_.bulletsOver, 1.5 + 0.55, 2.5 * kFrame);
  EXPECT_FALSE(payoff_->isLabelShowing()) << "the label is gone a second later";
  EXPECT_EQ(payoff_->played(), 1);
}

// Nothing fired: the car stays bare, and still pays off once the firing is over and a shot
// would have landed.
TEST_F(AssemblyPayoffTest, ABareCarPaysOffOnceTheFiringIsOver) {
  Watch(4.0f);
  EXPECT_EQ(car_->carModel()->partNo(), 0);
  ASSERT_GE(watched_.bulletsOver, 0.0);
  ASSERT_GE(watched_.payoff, 0.0) << "no payoff";
  EXPECT_NEAR(watched_.payoff - watched_.bulletsOver, vantrel::AssemblyPayoff::kLastShotFlight,
              2.5 * kFrame);
  EXPECT_EQ(watched_.label, "READY!");
  EXPECT_EQ(payoff_->played(), 1);
  EXPECT_EQ(game_.trace.Count("haptic", "medium", "kind"), 1);
  // Nothing more for this car, whatever raises the channel again.
  game_.content().wiring.Channel<vantrel::channel::BulletsOver>().Raise();
  game_.Seconds(1.0f);
  EXPECT_EQ(payoff_->played(), 1);
}

}  // namespace
