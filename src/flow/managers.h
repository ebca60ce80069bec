#pragma once

#include "core/channels/event_channel.h"
#include "core/game_session.h"
#include "platform/runtime/component.h"
#include "platform/runtime/routine.h"

namespace engine {
class Runtime;
}

namespace vantrel {

class GameManager;
class LevelManager;
class CoinManager;
class UpgradeManager;
class AssembleManager;
class SpawnedObjectsParent;

// The registry of the game scene's managers: when it wakes it finds them, keeps them in the
// run's session, through which the rest of the game reaches them, and initialises them in a fixed
// order; one frame later it raises the game-init channel. A manager it cannot find stops the boot
// with a message naming it.
class Managers : public engine::Component {
 public:
  static GameManager* gameManager(engine::Runtime& runtime);
  static LevelManager* levelManager(engine::Runtime& runtime);
  // The peers' managers: the ones the registry found, the one of their kind in the game scene.
  static CoinManager* coinManager(engine::Runtime& runtime);
  static UpgradeManager* upgradeManager(engine::Runtime& runtime);
  static AssembleManager* attackingUIManager(engine::Runtime& runtime);
  static SpawnedObjectsParent* spawnedObjectsParent(engine::Runtime& runtime) {
    return GameSession::Of(runtime).spawnedObjectsParent.Get();
  }

  explicit Managers(VoidEventChannelAsset& onGameInit) : onGameInit_(&onGameInit) {}

  // Clears the spawned race objects, then initialises the level, coins, game flow, upgrades and
  // the fire panel, each to completion, in this order; the game-init raise follows one frame
  // later. Run again on the live scene for the next level or a retry.
  void Initialize();
  // Between an Initialize and its game-init raise: a button that sets the game up again ignores
  // a second tap then, so that one press sets the level up once.
  bool settingUp() const { return initPending_; }

 protected:
  void Awake() override;

 private:
  engine::Routine RaiseGameInitNextFrame();

  VoidEventChannelAsset* onGameInit_;
  bool initPending_ = false;
};

}  // namespace vantrel
