// Each run of the game owns its state: two runs in one process share nothing.

#include <gtest/gtest.h>

#include "collect/hole_parent.h"
#include "feedback/audio_manager.h"
#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "flow/managers.h"
#include "meta/coin_manager.h"
#include "platform/store/preference_store.h"
#include "support/booted_game.h"

namespace scene {
namespace {

using test_support::BootedGame;
using vantrel::GameManager;
using vantrel::LevelManager;
using vantrel::Managers;

// A run that has moved on: two levels won and the third lost, so its counters, flags and
// registry all differ from a fresh run's.
void PlayAhead(BootedGame& game) {
  ASSERT_TRUE(game.StartGame());
  for (bool won : {true, true, false}) {
    game.TapStart();  // play starts (and the upgrade panel closes) before the level settles
    Managers::gameManager(game.runtime())->Result(won);
    game.Seconds(1.1f);
    game.TapUi("ResultCanvas/Ranking/Retry");  // no race, no place: the retry leads on
    game.Frames(3);
  }
  ASSERT_EQ(LevelManager::lvlCount(game.runtime()), 2);
  ASSERT_EQ(LevelManager::attemptCount(game.runtime()), 2);
}

// What a run starts from before it has read anything.
void ExpectFreshSession(engine::Runtime& runtime) {
  EXPECT_EQ(LevelManager::lvlCount(runtime), 0);
  EXPECT_EQ(LevelManager::lvlIndex(runtime), 1);
  EXPECT_EQ(LevelManager::attemptCount(runtime), 1);
  EXPECT_FALSE(LevelManager::isBonusLvl(runtime));
  EXPECT_FALSE(LevelManager::isMagnetBoosterTutOn(runtime));
  EXPECT_FALSE(GameManager::isGameOver(runtime));
  EXPECT_EQ(vantrel::CoinManager::coin(runtime), 0);
  EXPECT_EQ(Managers::gameManager(runtime), nullptr);
  EXPECT_EQ(Managers::levelManager(runtime), nullptr);
  EXPECT_EQ(runtime.GetService<vantrel::GameAudio>(), nullptr);
}

TEST(GameSessionTest, ARunAfterAnotherStartsFromAFreshSession) {
  {
    BootedGame first;
    PlayAhead(first);
  }
  BootedGame second;
  ExpectFreshSession(second.runtime());
  ASSERT_TRUE(second.StartGame());
  EXPECT_EQ(LevelManager::lvlCount(second.runtime()), 0);
  EXPECT_EQ(second.trace.Of("phase").front()["detail"],
            "level 1, Levels/Level_1 Variant, attempt 1");
}

TEST(GameSessionTest, TwoRunsSideBySideShareNothing) {
  BootedGame first;
  PlayAhead(first);
  BootedGame second;
  ExpectFreshSession(second.runtime());
  ASSERT_TRUE(second.StartGame());
  // Each reaches its own managers, sound and counters.
  EXPECT_NE(Managers::gameManager(first.runtime()), Managers::gameManager(second.runtime()));
  EXPECT_NE(first.runtime().GetService<vantrel::GameAudio>(),
            second.runtime().GetService<vantrel::GameAudio>());
  EXPECT_EQ(LevelManager::lvlCount(first.runtime()), 2);
  EXPECT_EQ(LevelManager::lvlCount(second.runtime()), 0);
  // A result in one settles that run only.
  Managers::gameManager(second.runtime())->Result(true);
  EXPECT_TRUE(GameManager::isGameOver(second.runtime()));
  EXPECT_FALSE(GameManager::isGameOver(first.runtime()));
  second.Seconds(1.1f);
  EXPECT_EQ(LevelManager::lvlCount(second.runtime()), 1);
  EXPECT_EQ(LevelManager::lvlCount(first.runtime()), 2);
  EXPECT_EQ(first.prefs().GetInt("LevelCount", -1), 2);
  EXPECT_EQ(second.prefs().GetInt("LevelCount", -1), 1);
}

}  // namespace
}  // namespace scene
