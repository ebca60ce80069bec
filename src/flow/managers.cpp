/*
 * Finds the game scene's managers once, when the registry wakes, and hands them out through static
 * accessors that need only the runtime. Awake fills two places: the run's session (game flow,
 * level, spawned objects) and the runtime's per-type scene instances (coins, upgrades, fire
 * panel). It then runs Initialize, which can be run again later without a new search. Initialize
 * ends by starting a routine that raises the game-init channel a frame later, and settingUp() is
 * true in between.
 */
#include "flow/managers.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/spawned_objects_parent.h"
#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "meta/coin_manager.h"
#include "meta/upgrade_manager.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene_instance.h"
#include "race/assemble_manager.h"

namespace vantrel {

namespace {

// A manager the registry cannot work without: the scene is misassembled.
[[noreturn]] void MissingManager(const engine::GameObject& root, const char* typeName,
                                 const char* where) {
  throw std::runtime_error(
      fmt::format("the game scene has no {} {}: the registry '{}' cannot initialise the game",
                  typeName, where, root.name()));
}

// Returns a reference, so Awake has no null to handle: a missing manager throws before anything is
// stored for it.
template <class T>
T& FindUnder(const engine::GameObject& root, const char* typeName) {
  T* found = root.GetComponentInChildren<T>();
  if (!found) MissingManager(root, typeName, "under the registry");
  return *found;
}

}  // namespace

GameManager* Managers::gameManager(engine::Runtime& runtime) {
  // The cast holds because Awake puts a GameManager in this handle. Callers such as
  // ResultPanel::Payout still check the result for null.
  return static_cast<GameManager*>(GameSession::Of(runtime).gameManager.Get());
}

LevelManager* Managers::levelManager(engine::Runtime& runtime) {
  return static_cast<LevelManager*>(GameSession::Of(runtime).levelManager.Get());
}

CoinManager* Managers::coinManager(engine::Runtime& runtime) {
  return engine::SceneInstance<CoinManager>(runtime);
}

UpgradeManager* Managers::upgradeManager(engine::Runtime& runtime) {
  return engine::SceneInstance<UpgradeManager>(runtime);
}

AssembleManager* Managers::attackingUIManager(engine::Runtime& runtime) {
  return engine::SceneInstance<AssembleManager>(runtime);
}

void Managers::Awake() {
  engine::Runtime& rt = runtime();
  GameSession& session = GameSession::Of(rt);
  session.gameManager.Reset(&FindUnder<GameManager>(gameObject(), "GameManager"));
  session.levelManager.Reset(&FindUnder<LevelManager>(gameObject(), "LevelManager"));
  // The peers' managers are the ones of their kind that the rest of the game finds.
  engine::SetSceneInstance(rt, &FindUnder<CoinManager>(gameObject(), "CoinManager"));
  engine::SetSceneInstance(rt, &FindUnder<UpgradeManager>(gameObject(), "UpgradeManager"));
  session.spawnedObjectsParent.Reset(
      &FindUnder<SpawnedObjectsParent>(gameObject(), "SpawnedObjectsParent"));
  // The fire panel sits with the screen, not under the registry.
  AssembleManager* assemble = scene().FindObjectOfType<AssembleManager>();
  if (!assemble) MissingManager(gameObject(), "AssembleManager", "in the scene");
  engine::SetSceneInstance(rt, assemble);
  // The accessors must be filled by now: Initialize dereferences them without a check.
  Initialize();
}

void Managers::Initialize() {
  initPending_ = true;
  engine::Runtime& rt = runtime();
  spawnedObjectsParent(rt)->Init();
  levelManager(rt)->Init();
  coinManager(rt)->Init();
  gameManager(rt)->Init();
  upgradeManager(rt)->Init();
  attackingUIManager(rt)->Init();
  StartRoutine(RaiseGameInitNextFrame());
}

engine::Routine Managers::RaiseGameInitNextFrame() {
  co_await engine::NextFrame();
  engine::Runtime& rt = runtime();
  const LevelManager* level = levelManager(rt);
  const std::string& path = level->currentTemplatePath();
  // The level count starts at 0, so a count of 4 is traced as level 5.
  rt.Trace({{"ev", "phase"},
            {"name", "init"},
            {"detail",
             fmt::format("level {}, {}, attempt {}", LevelManager::lvlCount(rt) + 1,
                         path.empty() ? "no template" : path, LevelManager::attemptCount(rt))}});
  // Cleared before the raise: a listener that calls Initialize sets it again, and clearing it
  // afterwards would wipe the flag of that newer set-up.
  initPending_ = false;
  onGameInit_->Raise();
}

}  // namespace vantrel
