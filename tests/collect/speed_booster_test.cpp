// The hole's speed: the bought size's speed once play starts, the run-time speed after a growth,
// and the speed booster's factor, applied once, for its time of real seconds.

#include "game_fixture.h"
#include "meta/size_data_so.h"

namespace collect_test {
namespace {

class SpeedBoosterTest : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.StartGame());
    size = game.content().collect->upgrades.size.get();
    controller = game.hole->holeController();
    game.TapStart();
  }
  vantrel::SizeDataAsset* size = nullptr;
  vantrel::HoleController* controller = nullptr;
};

TEST_F(SpeedBoosterTest, TheFactorAppliesOnceAndEndsWithTheFirstTimer) {
  EXPECT_FLOAT_EQ(controller->currentSpeed(), size->GetSpeedBeforePlay());
  const float runTime = size->GetRunTimeSpeed();
  const float factor = 1.6f;  // the booster's factor (scene data)
  controller->MultiplySpeed();
  game.Seconds(1.0f);
  controller->MultiplySpeed();  // a second booster 1 s later
  game.Seconds(0.6f);
  EXPECT_TRUE(controller->isSpeedBoosterOn());
  EXPECT_NEAR(controller->currentSpeed(), runTime * factor, 1e-3f);
  // A growth while boosted keeps the factor, once.
  size->UpgradeOnRunTime();
  controller->SetRunTimeSpeed(0.4f);
  game.Seconds(1.0f);
  EXPECT_NEAR(controller->currentSpeed(), size->GetRunTimeSpeed() * factor, 1e-3f);
  // 8 s after the first start the booster ends, and the second timer with it.
  game.Seconds(8.0f - 2.6f - 0.1f);
  EXPECT_TRUE(controller->isSpeedBoosterOn());
  game.Seconds(0.2f);
  EXPECT_FALSE(controller->isSpeedBoosterOn());
  game.Seconds(0.6f);
  EXPECT_NEAR(controller->currentSpeed(), size->GetRunTimeSpeed(), 1e-3f);
  game.Seconds(2.0f);
  EXPECT_FALSE(controller->isSpeedBoosterOn());
  EXPECT_NEAR(controller->currentSpeed(), size->GetRunTimeSpeed(), 1e-3f);
}

TEST_F(SpeedBoosterTest, ANewLevelKeepsARunningBooster) {
  controller->MultiplySpeed();
  game.hole->Init();
  EXPECT_TRUE(controller->isSpeedBoosterOn());
}

}  // namespace
}  // namespace collect_test
