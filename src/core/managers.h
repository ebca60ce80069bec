#pragma once

#include "core/channels/event_channel.h"
#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/routine.h"

namespace VANTREL {

class GameManager;
class LevelManager;
class CoinManager;
class UpgradeManager;
class AssembleManager;
class SpawnedObjectsParent;

// The registry of the game scene's managers: at creation it finds them, keeps them in the
// statics through which the rest of the game reaches them, and initialises them in a fixed
// order; one frame later it raises the game-init channel.
class Managers : public engine::Component {
 public:
  static inline engine::Handle<VANTREL::GameManager> GameManager;
  static inline engine::Handle<VANTREL::LevelManager> LevelManager;
  static inline engine::Handle<VANTREL::CoinManager> CoinManager;
  static inline engine::Handle<VANTREL::UpgradeManager> UpgradeManager;
  static inline engine::Handle<VANTREL::AssembleManager> AttackingUIManager;
  static inline engine::Handle<VANTREL::SpawnedObjectsParent> SpawnedObjectsParent;

  explicit Managers(VoidEventChannel_SO* onGameInit) : _OnGameInit_SO_Void(onGameInit) {}

  // Clears the spawned race objects, then initialises the level, coins, game flow, upgrades and
  // the fire panel, each to completion, in this order; the game-init raise follows one frame
  // later. Run again on the live scene for the next level or a retry.
  void Initialize();

 protected:
  void Awake() override;

 private:
  engine::Routine RaiseGameInitNextFrame();

  VoidEventChannel_SO* _OnGameInit_SO_Void;
};

}  // namespace VANTREL
