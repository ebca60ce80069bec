// The result screens as a player sees them, rendered with a real GL context on SDL's offscreen
// driver: the victory panel with its money, the rank panel with the player's row, the first
// place's chest opening and its cards risen with the next button, and the lose panel naming the
// place. VANTREL_TEST_SCREENSHOTS=<folder> keeps the frames as PNGs for looking at them.

#include "collect/hole_parent.h"
#include "flow/hole_race.h"
#include "meta/chest.h"
#include "platform/ui/text.h"  // before the hole, whose header holds labels
#include "race/player_car.h"
#include "support/rendered_game.h"

namespace meta_test {
namespace {

using test_support::GoldPixels;

class ResultsLookTest : public test_support::RenderedGameTest {
 protected:
  ResultsLookTest() { windowSize_ = {360, 640}; }  // the smallest phone size, and quick to draw
  void FinishRaceAt(int place, int levelCount) {
    game_->prefs().SetInt("LevelCount", levelCount);
    game_->prefs().SetInt("TempLvl", levelCount + 1);
    ASSERT_TRUE(game_->StartGame());
    vantrel::PlayerCar* car = game_->SkipToRace();
    ASSERT_NE(car, nullptr);
    car->SetRank(place);
  }
};

TEST_F(ResultsLookTest, AWinShowsTheMoneyTheRanksAndTheOpenChest) {
  FinishRaceAt(1, 0);
  game_->Seconds(1.3f);
  Shot("results-victory.png");
  game_->Seconds(1.6f);  // the coins have landed; the chest comes at 2 s
  const int goldRanks = GoldPixels(Shot("results-ranks.png"));
  game_->Seconds(0.75f);  // the chest has flown out of the row and its lid opens
  Shot("results-chest-opening.png");
  game_->Seconds(1.2f);
  EXPECT_GT(GoldPixels(Shot("results-chest-cards.png")), goldRanks + 1500)
      << "the gold chest and the coin card are in view";
  ASSERT_NE(game_->runtime().scene().Find("ResultCanvas/Ranking/Next"), nullptr);
}

TEST_F(ResultsLookTest, ALossNamesThePlace) {
  FinishRaceAt(2, 3);
  game_->Seconds(1.3f);
  Shot("results-lose.png");
  game_->Seconds(3.6f);
  Shot("results-lose-chest.png");
  ASSERT_NE(game_->runtime().scene().Find("ResultCanvas/Ranking/Retry"), nullptr);
}

// At the middle phone size: the settings over the start screen, and a bonus level's panel.
class ResultsLookMiddleTest : public test_support::RenderedGameTest {};

TEST_F(ResultsLookMiddleTest, TheSettingsAndTheBonusPanel) {
  game_->prefs().SetInt("LevelCount", 5);
  game_->prefs().SetInt("TempLvl", 6);
  ASSERT_TRUE(game_->StartGame());
  game_->TapUi("Game Canvas/Name Field/Settings");
  game_->TapUi("SettingsCanvas/Settings Panel/Card/SOUND Switch");
  game_->Frames(1);
  Shot("results-settings.png");
  game_->TapUi("SettingsCanvas/Settings Panel/Card/Close");
  game_->TapStart();
  game_->hole->OnCompleteTime();
  game_->Seconds(0.7f + 1.4f);
  Shot("results-bonus.png");
  ASSERT_NE(game_->runtime().scene().Find("ResultCanvas/Bonus Panel/Card/Continue"), nullptr);
}

}  // namespace
}  // namespace meta_test
