#pragma once

#include <cstdint>

#include "platform/runtime/handle.h"

namespace engine {
class Runtime;
class Transform;
}  // namespace engine

namespace vantrel {

class LevelResult;
class LevelProgress;
class SpawnedObjectsParent;

// What one run of the game keeps across levels and scene changes: the level counters, the
// game-over flag, the coin balance and where the game base's interfaces to the game scene's
// managers are found. It belongs to the runtime (made on first use, gone with it), so two runs in
// one process share nothing and a new run always starts fresh. The classes that own each value
// reach it through accessors named after the design's statics (LevelManager::lvlCount for
// s_lvlCount, Managers::gameManager...). The peers' own managers are not kept here: the flow's
// registry finds them (Managers).
struct GameSession {
  // Level progression (LevelManager).
  int lvlCount = 0;      // levels won; the level shown is lvlCount + 1
  int lvlIndex = 1;      // template index, from 1
  int attemptCount = 1;  // attempts at the current level, from 1
  bool isBonusLvl = false;
  bool isMagnetBoosterTutOn = false;

  // Game flow (GameManager): from the first result of a level to the next initialisation.
  bool isGameOver = false;

  // The coin balance (CoinManager).
  std::int32_t coin = 0;

  // The game scene's managers behind the game base's interfaces, filled when the flow's registry
  // (Managers) wakes. Handles: the session outlives the game scene, whose managers go with it.
  engine::Handle<LevelResult> gameManager;     // the game manager
  engine::Handle<LevelProgress> levelManager;  // the level manager
  engine::Handle<SpawnedObjectsParent> spawnedObjectsParent;
  // Where the race track and the cars are created (SpawnedObjectsParent).
  engine::Handle<engine::Transform> spawnedObjectsTransform;

  static GameSession& Of(engine::Runtime& runtime);
};

}  // namespace vantrel
