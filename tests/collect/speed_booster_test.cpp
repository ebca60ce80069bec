// The hole's speed: the bought size's speed once play starts, the run-time speed after a growth,
// and the speed booster's factor, applied once, for its time of real seconds.

#include "core/size_data_asset.h"
#include "game_fixture.h"

namespace collect_test {
namespace {

class SpeedBoosterTest : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game_.StartGame());
    size_ = game_.content().collect->upgrades.size.get();
    controller_ = game_.hole->holeController();
    game_.TapStart();
  }
  vantrel::SizeDataAsset* size_ = nullptr;
  vantrel::HoleController* controller_ = nullptr;
};

TEST_F(SpeedBoosterTest, TheFactorAppliesOnceAndEndsWithTheFirstTimer) {
  EXPECT_FLOAT_EQ(controller_->currentSpeed(), size_->GetSpeedBeforePlay());
  const float runTime = size_->GetRunTimeSpeed();
  const float factor = 1.6f;  // the booster's factor (scene data)
  controller_->MultiplySpeed();
  game_.Seconds(1.0f);
  controller_->MultiplySpeed();  // a second booster 1 s later
  game_.Seconds(0.6f);
  EXPECT_TRUE(controller_->isSpeedBoosterOn());
  EXPECT_NEAR(controller_->currentSpeed(), runTime * factor, 1e-3f);
  // A growth while boosted keeps the factor, once.
  size_->UpgradeOnRunTime();
  controller_->SetRunTimeSpeed(0.4f);
  game_.Seconds(1.0f);
  EXPECT_NEAR(controller_->currentSpeed(), size_->GetRunTimeSpeed() * factor, 1e-3f);
  // 8 s after the first start the booster ends, and the second timer with it.
  game_.Seconds(8.0f - 2.6f - 0.1f);
  EXPECT_TRUE(controller_->isSpeedBoosterOn());
  game_.Seconds(0.2f);
  EXPECT_FALSE(controller_->isSpeedBoosterOn());
  game_.Seconds(0.6f);
  EXPECT_NEAR(controller_->currentSpeed(), size_->GetRunTimeSpeed(), 1e-3f);
  game_.Seconds(2.0f);
  EXPECT_FALSE(controller_->isSpeedBoosterOn());
  EXPECT_NEAR(controller_->currentSpeed(), size_->GetRunTimeSpeed(), 1e-3f);
}

TEST_F(SpeedBoosterTest, ANewLevelKeepsARunningBooster) {
  controller_->MultiplySpeed();
  game_.hole->Init();
  EXPECT_TRUE(controller_->isSpeedBoosterOn());
}

}  // namespace
}  // namespace collect_test
