// The economy as a player sees it, rendered with a real GL context on SDL's offscreen driver:
// the counter, the panel and its notice, the bar and its notice, and a burst of coins on its way
// into the counter. VANTREL_TEST_SCREENSHOTS=<folder> keeps the frames as PNGs for looking at
// them.

#include "meta_game_fixture.h"
#include "support/rendered_game.h"

namespace meta_test {
namespace {

using test_support::GoldPixels;

class EconomyLookTest : public test_support::RenderedGameTest {
 protected:
  EconomyLookTest() { windowSize_ = {360, 640}; }  // the smallest phone size, and quick to draw
  void Press(const std::string& path) {
    game_->TapUi(path);
    game_->Frames(1);
  }
};

TEST_F(EconomyLookTest, CoinsFlyIntoTheCounterOverThePanels) {
  for (const auto& [key, value] :
       std::map<std::string, int>{{"LevelCount", 3}, {"TempLvl", 4}, {"Coin", 35}}) {
    game_->prefs().SetInt(key, value);
  }
  ASSERT_TRUE(game_->StartGame());
  Press("UpgradeCanvas/UpgradePanel/Buttons/TIME Upgrade");  // 5 left
  Press("UpgradeCanvas/UpgradePanel/Buttons/SIZE Upgrade");  // not enough
  game_->Seconds(0.3f);
  Shot("economy-panel-notice.png");
  game_->TapStart();
  game_->Frames(2);
  Press("BoosterCanvas/Boosters/Bar/Magnet");  // not enough either
  game_->Seconds(0.3f);
  const int goldBefore = GoldPixels(Shot("economy-bar-notice.png"));

  auto* coins = vantrel::Managers::coinManager(game_->runtime());
  coins->UpdateAndAnimateCoins(
      120, game_->runtime().scene().Find("BoosterCanvas/Boosters/Bar/Magnet")->transform());
  game_->Seconds(0.9f);
  const int goldFlying = GoldPixels(Shot("economy-burst.png"));
  EXPECT_GT(goldFlying, goldBefore + 1000) << "the flying coins show";
  game_->Seconds(1.8f);
  EXPECT_LT(GoldPixels(Shot("economy-landed.png")), goldBefore + 200) << "and go once landed";
  EXPECT_EQ(vantrel::CoinManager::coin(game_->runtime()), 125);
}

}  // namespace
}  // namespace meta_test
