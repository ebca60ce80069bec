#include "core/level_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/level.h"
#include "core/player_prefs_keys.h"
#include "core/skipped_step.h"
#include "data/obstacle_so.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/store/preference_store.h"
#include "platform/ui/text.h"

namespace VANTREL {

std::string LevelManager::TemplatePath(int index, bool bonus) {
  return fmt::format("{0}/Level_{1} Variant", bonus ? "Bonus" : "Levels", index);
}

LevelManager::LevelManager(LevelSequence sequence, VoidEventChannel_SO* onReachLastBullet)
    : sequence_(std::move(sequence)), _OnReahLastBullet(onReachLastBullet) {}

void LevelManager::SetLevelLabel(engine::Text* label) {
  _lvlCountTxt.Reset(label);
}

engine::PreferenceStore* LevelManager::Prefs() {
  auto* prefs = runtime().GetService<engine::PreferenceStore>();
  if (!prefs) {
    ReportSkippedOnce("LevelManager.prefs",
                      "no preference store: level progress is neither read nor saved");
  }
  return prefs;
}

int LevelManager::ReadAtLeast(const char* key, int defaultValue, int minimum) {
  engine::PreferenceStore* prefs = Prefs();
  const int stored = prefs ? prefs->GetInt(key, defaultValue) : defaultValue;
  if (stored >= minimum) return stored;
  // A bad stored counter is played as the nearest valid one; only the game's own writes
  // replace it.
  engine::log::Warning("preference \"{}\" is {}, below {}; playing with {} (stored value kept)",
                       key, stored, minimum, minimum);
  return minimum;
}

void LevelManager::Store(const char* key, int value) {
  if (engine::PreferenceStore* prefs = Prefs()) prefs->SetInt(key, value);
}

bool LevelManager::IsBonusIndex(int index) const {
  const auto& bonus = sequence_._bonusLvlCounts;
  return std::find(bonus.begin(), bonus.end(), index) != bonus.end();
}

bool LevelManager::HasTemplate(int index) const {
  return runtime().templates().Has(TemplatePath(index, IsBonusIndex(index)));
}

int LevelManager::ReadTemplateIndex() {
  const int total = sequence_._totalLevels;
  engine::PreferenceStore* prefs = Prefs();
  const int stored = prefs ? prefs->GetInt(PlayerPrefsKeys::TempLvl, 1) : 1;
  int index = std::clamp(stored, 1, total);
  if (index != stored) {
    engine::log::Warning(
        "preference \"{}\" is {}, outside 1..{}; playing index {} (stored value "
        "kept)",
        PlayerPrefsKeys::TempLvl, stored, total, index);
  }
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
  return index;
}

void LevelManager::Init() {
  // 1. The hole goes back to the world origin.
  if (engine::GameObject* hole = hole_.Get()) {
    hole->transform().SetPosition(glm::vec3(0.0f));
  } else {
    ReportSkippedOnce("LevelManager.Init: hole to origin",
                      "no hole is bound to the level manager; the hole is not moved");
  }
  // 2-5. Counters and the level label.
  s_lvlCount = ReadAtLeast(PlayerPrefsKeys::LevelCount, 0, 0);
  s_LvlIndex = ReadTemplateIndex();
  if (engine::Text* label = _lvlCountTxt.Get())
    label->SetText("Level " + std::to_string(s_lvlCount + 1));
  s_attemptCount = ReadAtLeast(PlayerPrefsKeys::AttemptCount, 1, 1);
  // 6. The too-difficult offer after three failed attempts.
  if (TooDifficultPanel* panel = _tooDiffPanel.Get()) {
    if (s_attemptCount > 3) {
      panel->OpenPanel();
    } else {
      panel->ClosePanel();
    }
  } else {
    ReportSkippedOnce("LevelManager.Init: too-difficult panel",
                      "no too-difficult panel in the scene; it is neither opened nor closed");
  }
  // 7-10.
  s_IsMagnetBoosterTutOn = s_lvlCount == 2 && s_attemptCount == 2;
  _totalGrabbedCount = 0;
  if (Level* previous = _currentLvl.Get()) scene().Destroy(previous->gameObject());
  _currentLvl.Reset();
  for (GrabbedItem& item : _grabbedItem) item.Reset();
  // 11-13.
  s_IsBonusLvl = IsBonusIndex(s_LvlIndex);
  InstantiateCurrentLevel();
}

void LevelManager::InstantiateCurrentLevel() {
  const std::string path = TemplatePath(s_LvlIndex, s_IsBonusLvl);
  currentPath_.clear();
  if (!runtime().templates().Has(path)) return;  // reported while reading the index
  engine::GameObject* root = runtime().templates().Instantiate(
      scene(), path, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &gameObject());
  Level* level = root ? root->GetComponent<Level>() : nullptr;
  if (!level) {
    engine::log::Error("level template '{}' has no Level at its root; the level is not started",
                       path);
    if (root) scene().Destroy(*root);
    return;
  }
  _currentLvl.Reset(level);
  currentPath_ = path;
}

void LevelManager::IncrementLevelCount() {
  s_attemptCount = 1;
  s_lvlCount += 1;
  s_LvlIndex += 1;
  if (s_LvlIndex > sequence_._totalLevels) s_LvlIndex = sequence_._repeatLvlCount;
  Store(PlayerPrefsKeys::LevelCount, s_lvlCount);
  Store(PlayerPrefsKeys::TempLvl, s_LvlIndex);
  Store(PlayerPrefsKeys::AttemptCount, s_attemptCount);
}

void LevelManager::IncAttemptCounts() {
  s_attemptCount += 1;
  Store(PlayerPrefsKeys::AttemptCount, s_attemptCount);
}

void LevelManager::DecreaseCount() {
  s_lvlCount -= 1;
  if (s_lvlCount < 0) s_lvlCount = sequence_._totalLevels;
  Store(PlayerPrefsKeys::LevelCount, s_lvlCount);
}

void LevelManager::AddObstacle(Obstacle_SO* obstacle_SO) {
  if (!obstacle_SO) {
    engine::log::Error("LevelManager.AddObstacle: an obstacle without a kind is not counted");
    return;
  }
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
  const Level* level = _currentLvl.Get();
  if (level && _totalGrabbedCount == level->TotalObstacles) {
    if (endOfCollection_) {
      endOfCollection_();
    } else {
      ReportSkippedOnce("LevelManager.AddObstacle: end of collection",
                        "no hole is bound to the level manager; swallowing the last object does "
                        "not end the collect phase");
    }
  }
}

float LevelManager::GetTotalValueOfGrabbed() const {
  float total = 0.0f;
  for (const GrabbedItem& item : _grabbedItem) {
    if (item.Obstacle_SO)
      total += static_cast<float>(item.Count) * item.Obstacle_SO->GetCalculatedValue();
  }
  return total;
}

bool LevelManager::HasCollectedAll() const {
  const Level* level = _currentLvl.Get();
  return GetTotalValueOfGrabbed() >= (level ? level->TotalBaseScoreInLvl : 0.0f);
}

void LevelManager::OpenAttackingPanel() {
  ReportSkippedOnce("LevelManager.OpenAttackingPanel",
                    "the fire panel (AssembleManager) is not in this build; the tally is not "
                    "handed over");
}

}  // namespace VANTREL
