// The hole's score and growth: one step per threshold reached, score beyond it dropped, the
// bar and the scale tweened, the last step kept, the newest growth winning.

#include "collect/hole_parent.h"
#include "core/size_data_asset.h"
#include "game_fixture.h"
#include "platform/ui/image.h"

namespace collect_test {
namespace {

class GrowthTest : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game_.StartGame());
    size_ = game_.content().collect->upgrades.size.get();
    fill_ = game_.runtime().scene().Find("Game Canvas/Growth/Fill")->GetComponent<engine::Image>();
    game_.TapStart();
  }
  float Scale() const { return game_.hole->transform().localScale().x; }
  int SizeUpSounds() const { return game_.trace.Count("sound", "UpgradeSize", "cue"); }

  vantrel::SizeDataAsset* size_ = nullptr;
  engine::Image* fill_ = nullptr;
};

TEST_F(GrowthTest, AValueFarAboveTheThresholdGrowsExactlyOneStep) {
  const float first = size_->GetSizeWhileRunTime();
  const int threshold = size_->GetNextLvlValue();
  game_.hole->IncreaseScore(50.0f * static_cast<float>(threshold));
  EXPECT_EQ(game_.hole->tempScore(), 0.0f);
  EXPECT_EQ(game_.hole->totalScore(), 50.0f * static_cast<float>(threshold));
  const float second = size_->GetSizeWhileRunTime();
  EXPECT_GT(second, first);
  // The bar fills first; the hole grows 0.2 s later, over 0.4 s, and the bar drains.
  game_.Seconds(0.19f);
  EXPECT_FLOAT_EQ(Scale(), first);
  EXPECT_NEAR(fill_->fillAmount(), 1.0f, 0.1f);
  game_.Seconds(0.5f);
  EXPECT_FLOAT_EQ(Scale(), second);
  EXPECT_FLOAT_EQ(fill_->fillAmount(), 0.0f);
  EXPECT_EQ(SizeUpSounds(), 1);
}

TEST_F(GrowthTest, OnTheLastStepTheBarFillsAndStaysFullWithoutGrowing) {
  while (size_->IsRunTimeUpgradeAvailable()) size_->UpgradeOnRunTime();
  const float last = size_->GetSizeWhileRunTime();
  const float threshold = static_cast<float>(size_->GetNextLvlValue());
  game_.hole->IncreaseScore(0.5f * threshold);
  game_.Seconds(0.3f);
  EXPECT_NEAR(fill_->fillAmount(), 0.5f, 1e-4f);
  game_.hole->IncreaseScore(threshold);
  game_.Seconds(1.0f);
  EXPECT_FLOAT_EQ(fill_->fillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(game_.hole->tempScore(), 1.5f * threshold);  // nothing reset it
  EXPECT_FLOAT_EQ(size_->GetSizeWhileRunTime(), last);
  EXPECT_LT(Scale(), last);  // the hole kept its size: it never tweened to the last step
}

TEST_F(GrowthTest, TwoGrowthsWithinAFifthOfASecondEndAtTheLaterStep) {
  game_.hole->IncreaseScore(static_cast<float>(size_->GetNextLvlValue()));
  game_.Seconds(0.1f);
  game_.hole->IncreaseScore(static_cast<float>(size_->GetNextLvlValue()));
  const float later = size_->GetSizeWhileRunTime();
  game_.Seconds(1.5f);
  EXPECT_FLOAT_EQ(Scale(), later);
}

TEST_F(GrowthTest, AfterTheEndOfThePhaseScoreOnlyAddsToTheTotal) {
  game_.hole->IncreaseScore(static_cast<float>(size_->GetNextLvlValue()));
  game_.hole->OnCompleteTime();  // within the 0.2 s before the hole would grow
  const float total = game_.hole->totalScore();
  float largest = 0.0f;
  for (int i = 0; i < 60; ++i) {
    game_.Frames(1);
    largest = std::max(largest, Scale());
  }
  // The growth still sounds, but the hole only shrinks back to unit scale.
  EXPECT_EQ(SizeUpSounds(), 1);
  EXPECT_LE(largest, size_->GetSizeBeforePlay() + 1e-6f);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  game_.hole->IncreaseScore(7.0f);
  EXPECT_FLOAT_EQ(game_.hole->totalScore(), total + 7.0f);
  EXPECT_EQ(game_.trace.Count("phase", "collect_end"), 1);
}

}  // namespace
}  // namespace collect_test
