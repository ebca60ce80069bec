// Each run of the game owns its state: two runs in one process share nothing.

#include <gtest/gtest.h>

#include "collect/hole_parent.h"
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "core/managers.h"
#include "feedback/audio_manager.h"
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
    Managers::GameManager(game.runtime())->Result(won);
    game.Seconds(1.1f);
    game.TapUi("ResultCanvas/Ranking/Retry");  // no race, no place: the retry leads on
    game.Frames(3);
  }
  ASSERT_EQ(LevelManager::s_lvlCount(game.runtime()), 2);
  ASSERT_EQ(LevelManager::s_attemptCount(game.runtime()), 2);
}

// What a run starts from before it has read anything.
void ExpectFreshSession(engine::Runtime& runtime) {
  EXPECT_EQ(LevelManager::s_lvlCount(runtime), 0);
  EXPECT_EQ(LevelManager::s_LvlIndex(runtime), 1);
  EXPECT_EQ(LevelManager::s_attemptCount(runtime), 1);
  EXPECT_FALSE(LevelManager::s_IsBonusLvl(runtime));
  EXPECT_FALSE(LevelManager::s_IsMagnetBoosterTutOn(runtime));
  EXPECT_FALSE(GameManager::s_isGameOver(runtime));
  EXPECT_EQ(vantrel::CoinManager::s_coin(runtime), 0);
  EXPECT_EQ(Managers::GameManager(runtime), nullptr);
  EXPECT_EQ(Managers::LevelManager(runtime), nullptr);
  EXPECT_EQ(vantrel::AudioManager::instance(runtime), nullptr);
}

TEST(GameSessionTest, ARunAfterAnotherStartsFromAFreshSession) {
  {
    BootedGame first;
    PlayAhead(first);
  }
  BootedGame second;
  ExpectFreshSession(second.runtime());
  ASSERT_TRUE(second.StartGame());
  EXPECT_EQ(LevelManager::s_lvlCount(second.runtime()), 0);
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
  EXPECT_NE(Managers::GameManager(first.runtime()), Managers::GameManager(second.runtime()));
  EXPECT_NE(vantrel::AudioManager::instance(first.runtime()),
            vantrel::AudioManager::instance(second.runtime()));
  EXPECT_EQ(LevelManager::s_lvlCount(first.runtime()), 2);
  EXPECT_EQ(LevelManager::s_lvlCount(second.runtime()), 0);
  // A result in one settles that run only.
  Managers::GameManager(second.runtime())->Result(true);
  EXPECT_TRUE(GameManager::s_isGameOver(second.runtime()));
  EXPECT_FALSE(GameManager::s_isGameOver(first.runtime()));
  second.Seconds(1.1f);
  EXPECT_EQ(LevelManager::s_lvlCount(second.runtime()), 1);
  EXPECT_EQ(LevelManager::s_lvlCount(first.runtime()), 2);
  EXPECT_EQ(first.prefs().GetInt("LevelCount", -1), 2);
  EXPECT_EQ(second.prefs().GetInt("LevelCount", -1), 1);
}

}  // namespace
}  // namespace scene
