// The hole's score and growth: one step per threshold reached, score beyond it dropped, the
// bar and the scale tweened, the last step kept, the newest growth winning.

#include "collect/hole_parent.h"
#include "game_fixture.h"
#include "meta/size_data_so.h"
#include "platform/ui/image.h"

namespace collect_test {
namespace {

class GrowthTest : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.StartGame());
    size = game.content().collect->upgrades.size.get();
    fill = game.runtime().scene().Find("Game Canvas/Growth/Fill")->GetComponent<engine::Image>();
    game.TapStart();
  }
  float Scale() const { return game.hole->transform().localScale().x; }
  int SizeUpSounds() const { return game.trace.Count("sound", "UpgradeSize", "cue"); }

  vantrel::SizeDataAsset* size = nullptr;
  engine::Image* fill = nullptr;
};

TEST_F(GrowthTest, AValueFarAboveTheThresholdGrowsExactlyOneStep) {
  const float first = size->GetSizeWhileRunTime();
  const int threshold = size->GetNextLvlValue();
  game.hole->IncreaseScore(50.0f * static_cast<float>(threshold));
  EXPECT_EQ(game.hole->tempScore(), 0.0f);
  EXPECT_EQ(game.hole->totalScore(), 50.0f * static_cast<float>(threshold));
  const float second = size->GetSizeWhileRunTime();
  EXPECT_GT(second, first);
  // The bar fills first; the hole grows 0.2 s later, over 0.4 s, and the bar drains.
  game.Seconds(0.19f);
  EXPECT_FLOAT_EQ(Scale(), first);
  EXPECT_NEAR(fill->fillAmount(), 1.0f, 0.1f);
  game.Seconds(0.5f);
  EXPECT_FLOAT_EQ(Scale(), second);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
  EXPECT_EQ(SizeUpSounds(), 1);
}

TEST_F(GrowthTest, OnTheLastStepTheBarFillsAndStaysFullWithoutGrowing) {
  while (size->IsRunTimeUpgradeAvailable()) size->UpgradeOnRunTime();
  const float last = size->GetSizeWhileRunTime();
  const float threshold = static_cast<float>(size->GetNextLvlValue());
  game.hole->IncreaseScore(0.5f * threshold);
  game.Seconds(0.3f);
  EXPECT_NEAR(fill->fillAmount(), 0.5f, 1e-4f);
  game.hole->IncreaseScore(threshold);
  game.Seconds(1.0f);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(game.hole->tempScore(), 1.5f * threshold);  // nothing reset it
  EXPECT_FLOAT_EQ(size->GetSizeWhileRunTime(), last);
  EXPECT_LT(Scale(), last);  // the hole kept its size: it never tweened to the last step
}

TEST_F(GrowthTest, TwoGrowthsWithinAFifthOfASecondEndAtTheLaterStep) {
  game.hole->IncreaseScore(static_cast<float>(size->GetNextLvlValue()));
  game.Seconds(0.1f);
  game.hole->IncreaseScore(static_cast<float>(size->GetNextLvlValue()));
  const float later = size->GetSizeWhileRunTime();
  game.Seconds(1.5f);
  EXPECT_FLOAT_EQ(Scale(), later);
}

TEST_F(GrowthTest, AfterTheEndOfThePhaseScoreOnlyAddsToTheTotal) {
  game.hole->IncreaseScore(static_cast<float>(size->GetNextLvlValue()));
  game.hole->OnCompleteTime();  // within the 0.2 s before the hole would grow
  const float total = game.hole->totalScore();
  float largest = 0.0f;
  for (int i = 0; i < 60; ++i) {
    game.Frames(1);
    largest = std::max(largest, Scale());
  }
  // The growth still sounds, but the hole only shrinks back to unit scale.
  EXPECT_EQ(SizeUpSounds(), 1);
  EXPECT_LE(largest, size->GetSizeBeforePlay() + 1e-6f);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  game.hole->IncreaseScore(7.0f);
  EXPECT_FLOAT_EQ(game.hole->totalScore(), total + 7.0f);
  EXPECT_EQ(game.trace.Count("phase", "collect_end"), 1);
}

}  // namespace
}  // namespace collect_test
