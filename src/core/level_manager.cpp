/*
 * Chooses the level to play, keeps progress in the run's session and the preference store, and
 * tallies swallowed objects. Init reads the stored counters, settles on a template index, clears
 * the tally and replaces the level instance; the bonus flag must be set from that index before
 * InstantiateCurrentLevel builds the path. IncrementLevelCount and IncAttemptCounts only move and
 * store counters, so the level on screen changes at the next Init.
 */
#include "core/level_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/level.h"
#include "core/managers.h"
#include "core/player_prefs_keys.h"
#include "data/obstacle_so.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/store/preference_store.h"
#include "platform/ui/text.h"
#include "race/assemble_manager.h"

namespace vantrel {

// Index 3 gives "Levels/Level_3 Variant", or "Bonus/Level_3 Variant" for a bonus level.
std::string LevelManager::TemplatePath(int index, bool bonus) {
  return fmt::format("{0}/Level_{1} Variant", bonus ? "Bonus" : "Levels", index);
}

LevelManager::LevelManager(Setup setup)
    : prefs_(&setup.prefs),
      sequence_(std::move(setup.sequence)),
      _grabbedItem(std::move(setup.grabbedItem)),
      hole_(setup.hole),
      onLastObstacle_(std::move(setup.onLastObstacle)),
      _tooDiffPanel(setup.tooDiffPanel),
      _lvlCountTxt(setup.lvlCountTxt),
      _OnReahLastBullet(setup.onReachLastBullet) {}

bool LevelManager::IsBonusIndex(int index) const {
  const auto& bonus = sequence_._bonusLvlCounts;
  return std::find(bonus.begin(), bonus.end(), index) != bonus.end();
}

// The bonus list decides the folder, so a template for a bonus index is found only under Bonus.
bool LevelManager::HasTemplate(int index) const {
  return runtime().templates().Has(TemplatePath(index, IsBonusIndex(index)));
}

int LevelManager::ReadTemplateIndex() {
  // At least 1, so the range {1, total} stays valid when the data holds 0 or less.
  const int total = std::max(sequence_._totalLevels, 1);
  // A bad stored counter is played as the nearest valid one; only the game's own writes
  // replace it.
  const int index = prefs_->GetIntInRange(PlayerPrefsKeys::TempLvl, 1, {1, total});
  if (HasTemplate(index)) return index;
  // The nearest index whose template exists, the lower one first on a tie.
  for (int d = 1; d < total; ++d) {
    for (int candidate : {index - d, index + d}) {
      if (candidate < 1 || candidate > total || !HasTemplate(candidate)) continue;
      engine::log::Error(
          "level template '{}' (index {}) is missing; playing index {} instead "
          "(stored progress kept)",
          TemplatePath(index, IsBonusIndex(index)), index, candidate);
      return candidate;
    }
  }
  engine::log::Error(
      "level template '{}' (index {}) is missing and no other level template "
      "exists; the level is not started (stored progress kept)",
      TemplatePath(index, IsBonusIndex(index)), index);
  // Returned although it has no template: InstantiateCurrentLevel finds that out again and starts
  // nothing.
  return index;
}

void LevelManager::Init() {
  GameSession& session = GameSession::Of(runtime());
  if (engine::Transform* hole = hole_.Get()) hole->SetPosition(glm::vec3(0.0f));
  session.s_lvlCount =
      prefs_->GetIntInRange(PlayerPrefsKeys::LevelCount, 0, StoredCounterRanges::LevelCount);
  session.s_LvlIndex = ReadTemplateIndex();
  if (engine::Text* label = _lvlCountTxt.Get())
    label->SetText("Level " + std::to_string(session.s_lvlCount + 1));
  session.s_attemptCount =
      prefs_->GetIntInRange(PlayerPrefsKeys::AttemptCount, 1, StoredCounterRanges::AttemptCount);
  // The too-difficult offer comes after three failed attempts.
  if (TooDifficultPanel* panel = _tooDiffPanel.Get()) {
    // The count starts at 1, so three losses make it 4, the first value that opens the panel.
    if (session.s_attemptCount > 3) {
      panel->OpenPanel();
    } else {
      panel->ClosePanel();
    }
  }
  // True only on the second attempt at the third level: two levels won and one loss since.
  session.s_IsMagnetBoosterTutOn = session.s_lvlCount == 2 && session.s_attemptCount == 2;
  _totalGrabbedCount = 0;
  // The old instance goes and the handle is emptied before the new one is built, so a failed load
  // leaves no current level instead of the previous one.
  if (Level* previous = _currentLvl.Get()) scene().Destroy(previous->gameObject());
  _currentLvl.Reset();
  for (GrabbedItem& item : _grabbedItem) item.Reset();
  session.s_IsBonusLvl = IsBonusIndex(session.s_LvlIndex);
  InstantiateCurrentLevel();
}

void LevelManager::InstantiateCurrentLevel() {
  const GameSession& session = GameSession::Of(runtime());
  const std::string path = TemplatePath(session.s_LvlIndex, session.s_IsBonusLvl);
  // Cleared first, so both early returns below leave it empty, which means no level was started.
  currentPath_.clear();
  if (!runtime().templates().Has(path)) return;  // reported while reading the index
  engine::GameObject* root = runtime().templates().Instantiate(
      scene(), path, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &gameObject());
  Level* level = root ? root->GetComponent<Level>() : nullptr;
  if (!level) {
    engine::log::Error("level template '{}' has no Level at its root; the level is not started",
                       path);
    // The root is already in the scene by now, so it has to be removed here.
    if (root) scene().Destroy(*root);
    return;
  }
  _currentLvl.Reset(level);
  currentPath_ = path;
}

void LevelManager::IncrementLevelCount() {
  GameSession& session = GameSession::Of(runtime());
  session.s_attemptCount = 1;
  // Saturating keeps the count inside the range that Init accepts when it reads it back.
  session.s_lvlCount =
      engine::SaturatingAdd(session.s_lvlCount, 1, StoredCounterRanges::LevelCount);
  session.s_LvlIndex += 1;
  // With _totalLevels 10 and _repeatLvlCount 4, winning index 10 gives 11, which becomes 4, while
  // the level count goes on rising.
  if (session.s_LvlIndex > sequence_._totalLevels) session.s_LvlIndex = sequence_._repeatLvlCount;
  prefs_->SetInt(PlayerPrefsKeys::LevelCount, session.s_lvlCount);
  prefs_->SetInt(PlayerPrefsKeys::TempLvl, session.s_LvlIndex);
  prefs_->SetInt(PlayerPrefsKeys::AttemptCount, session.s_attemptCount);
}

void LevelManager::IncAttemptCounts() {
  GameSession& session = GameSession::Of(runtime());
  session.s_attemptCount =
      engine::SaturatingAdd(session.s_attemptCount, 1, StoredCounterRanges::AttemptCount);
  prefs_->SetInt(PlayerPrefsKeys::AttemptCount, session.s_attemptCount);
}

void LevelManager::DecreaseCount() {
  GameSession& session = GameSession::Of(runtime());
  session.s_lvlCount -= 1;
  if (session.s_lvlCount < 0) session.s_lvlCount = sequence_._totalLevels;
  prefs_->SetInt(PlayerPrefsKeys::LevelCount, session.s_lvlCount);
}

void LevelManager::AddObstacle(ObstacleAsset* obstacle_SO) {
  if (!obstacle_SO) {
    engine::log::Error("LevelManager.AddObstacle: an obstacle without a kind is not counted");
    return;
  }
  // The kind's own index picks its slot, so slot i must hold the kind with index i; otherwise the
  // count is valued as another kind.
  const int index = obstacle_SO->Index;
  if (index < 0 || index >= static_cast<int>(_grabbedItem.size())) {
    engine::log::Error(
        "LevelManager.AddObstacle: kind '{}' has index {}, but the tally has {} "
        "entries; the object is not counted",
        obstacle_SO->name, index, _grabbedItem.size());
    return;
  }
  _grabbedItem[static_cast<std::size_t>(index)].Count += 1;
  _totalGrabbedCount += 1;
  // Swallowing the last object ends the collect phase, as the end of the level time does;
  // objects still falling afterwards are counted but pass the total.
  const Level* level = _currentLvl.Get();
  // Testing for equality makes the callback run once per tally: with 20 obstacles it fires on the
  // 20th object and not on the 21st.
  if (level && _totalGrabbedCount == level->TotalObstacles && onLastObstacle_) onLastObstacle_();
}

// Three objects worth 2 and one worth 5 give 11; a slot without a kind adds nothing.
float LevelManager::GetTotalValueOfGrabbed() const {
  float total = 0.0f;
  for (const GrabbedItem& item : _grabbedItem) {
    if (item.Obstacle_SO)
      total += static_cast<float>(item.Count) * item.Obstacle_SO->GetCalculatedValue();
  }
  return total;
}

// Compares value, not the number of objects. Without a level the target is 0, which an empty tally
// already meets.
bool LevelManager::HasCollectedAll() const {
  const Level* level = _currentLvl.Get();
  return GetTotalValueOfGrabbed() >= (level ? level->TotalBaseScoreInLvl : 0.0f);
}

void LevelManager::OpenAttackingPanel() {
  // The fire panel consumes copies, so the tally stays whole for the race speeds.
  std::vector<GrabbedItem> copies = _grabbedItem;
  Managers::AttackingUIManager(runtime())->Open(std::move(copies));
}

}  // namespace vantrel
