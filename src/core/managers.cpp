/*
 * Fills the static manager handles when the component wakes, initialises the managers that were
 * found, and starts a routine that raises the game-init channel a frame later. A later Initialize
 * call works with the same handles and does not search again. A null handle is passed over, so the
 * steps after it still run.
 */
#include "core/managers.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/level_manager.h"
#include "core/skipped_step.h"
#include "core/spawned_objects_parent.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

namespace VANTREL {

namespace {

// The manager under the registry's object, or an empty handle with a one-time report.
template <class T>
engine::Handle<T> FindManager(const engine::GameObject& root, const char* typeName) {
  T* found = root.GetComponentInChildren<T>();
  if (!found) {
    ReportSkippedOnce(
        fmt::format("Managers.{}", typeName),
        fmt::format("no {} under '{}'; its initialisation step is skipped", typeName, root.name()));
  }
  return engine::Handle<T>(found);
}

// A manager whose component this build does not have yet.
void SkipAbsentManager(const char* typeName, const char* step) {
  ReportSkippedOnce(fmt::format("Managers.{}", typeName),
                    fmt::format("{} is not in this build; {} is skipped", typeName, step));
}

}  // namespace

void Managers::Awake() {
  // The class is written with its namespace because inside Managers the bare name means the static
  // handle.
  GameManager = FindManager<VANTREL::GameManager>(gameObject(), "GameManager");
  LevelManager = FindManager<VANTREL::LevelManager>(gameObject(), "LevelManager");
  // The statics outlive this object, so a handle without a manager is set to null here rather than
  // left with an earlier value.
  CoinManager = nullptr;
  UpgradeManager = nullptr;
  SpawnedObjectsParent =
      FindManager<VANTREL::SpawnedObjectsParent>(gameObject(), "SpawnedObjectsParent");
  AttackingUIManager = nullptr;
  Initialize();
}

void Managers::Initialize() {
  if (auto* spawned = SpawnedObjectsParent.Get()) spawned->Init();
  if (auto* level = LevelManager.Get()) level->Init();
  SkipAbsentManager("CoinManager", "CoinManager.Init (the coin balance)");
  if (auto* game = GameManager.Get()) game->Init();
  SkipAbsentManager("UpgradeManager", "UpgradeManager.Init (the upgrade panel)");
  SkipAbsentManager("AssembleManager", "AttackingUIManager.Init (the fire panel)");
  // Each Initialize starts its own run of the routine, so a retry or the next level raises the
  // channel again.
  StartRoutine(RaiseGameInitNextFrame());
}

engine::Routine Managers::RaiseGameInitNextFrame() {
  co_await engine::NextFrame();
  // Looked up after the wait, so the trace shows the level as it stands then: a count of 0 reads
  // as level 1. Without a level manager the trace is left out, but the channel is still raised.
  if (const auto* level = LevelManager.Get()) {
    runtime().Trace(
        {{"ev", "phase"},
         {"name", "init"},
         {"detail", fmt::format("level {}, {}, attempt {}", VANTREL::LevelManager::s_lvlCount + 1,
                                level->currentTemplatePath().empty() ? "no template"
                                                                     : level->currentTemplatePath(),
                                VANTREL::LevelManager::s_attemptCount)}});
  }
  if (_OnGameInit_SO_Void) _OnGameInit_SO_Void->Raise();
}

}  // namespace VANTREL
