#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/channels/event_channel.h"
#include "core/game_session.h"
#include "core/level_progress.h"
#include "core/too_difficult_panel.h"
#include "data/grabbed_item.h"
#include "flow/attempt_failures.h"
#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"

namespace engine {
class PreferenceStore;
class Runtime;
class Text;
class Transform;
}  // namespace engine

namespace vantrel {

// The tuned values of the level sequence (assets/data/level_manager.json).
struct LevelSequence {
  int totalLevels = 1;              // highest template index before the sequence repeats
  int repeatLvlCount = 1;           // index the sequence returns to after totalLevels
  std::vector<int> bonusLvlCounts;  // template indices that are bonus levels
  int lvlNo = 0;                    // kept with the data; nothing reads it
  bool isManualLvlNo = false;       // kept with the data; nothing reads it
};

// Decides which level is played and keeps the player's progress: levels won, the template index
// to load and the attempts at the current level, in the run's session and in the preference
// store across runs. Counts swallowed objects by kind during the collect phase.
class LevelManager final : public LevelProgress {
 public:
  // The run's level counters.
  static int& lvlCount(engine::Runtime& runtime) { return GameSession::Of(runtime).lvlCount; }
  static int& lvlIndex(engine::Runtime& runtime) { return GameSession::Of(runtime).lvlIndex; }
  static int& attemptCount(engine::Runtime& runtime) {
    return GameSession::Of(runtime).attemptCount;
  }
  static bool& isBonusLvl(engine::Runtime& runtime) { return GameSession::Of(runtime).isBonusLvl; }
  static bool& isMagnetBoosterTutOn(engine::Runtime& runtime) {
    return GameSession::Of(runtime).isMagnetBoosterTutOn;
  }

  // "{Levels|Bonus}/Level_{index} Variant", the template path of an index.
  static std::string TemplatePath(int index, bool bonus);

  // What the level manager works with, set where the scene is built.
  struct Setup {
    engine::PreferenceStore& prefs;
    LevelSequence sequence;
    // One entry per obstacle kind, in index order.
    std::vector<GrabbedItem> grabbedItem;
    // The player's hole, which every level starts at the world origin.
    engine::Transform& hole;
    // Ends the collect phase when the level's last object is counted (the hole's
    // OnCompleteTime).
    std::function<void()> onLastObstacle;
    TooDifficultPanel& tooDiffPanel;
    engine::Text& lvlCountTxt;
    VoidEventChannelAsset* onReachLastBullet = nullptr;  // held, never raised
  };

  explicit LevelManager(Setup setup);

  // Reads the counters, opens the too-difficult panel with the help that fits the recent failed
  // attempts or closes it, resets the tally, replaces the level instance with the current
  // template's. A missing template is reported and the nearest
  // index that has one is played; with no template at all no level is started.
  void Init();
  // After a won level: attempt 1, next level, next template index (repeating after
  // totalLevels); persisted in that order, and the level's failed attempts forgotten.
  void IncrementLevelCount();
  // After a lost level: one more attempt and what it failed at, persisted.
  void IncAttemptCounts(FailureKind failedAt);
  // One level back (to totalLevels below 0); the template index is left alone.
  void DecreaseCount();
  // Counts one swallowed object of its kind; the level's last one ends the collect phase.
  void AddObstacle(ObstacleAsset* obstacleAsset) override;
  float GetTotalValueOfGrabbed() const override;
  bool HasCollectedAll() const override;
  // Hands a copy of the tally to the fire panel.
  void OpenAttackingPanel() override;

  Level* CurrentLevel() const override { return currentLvl.Get(); }
  const LevelAsset* CurrentLevelInfo() const override;
  float TotalBaseScoreInLvl() const override;
  int TotalObstacles() const override;
  int TotalGrabbedCount() const override { return totalGrabbedCount; }

  // The level instance being played: destroyed at the next Init, and empty when its template
  // could not be made.
  engine::Handle<Level> currentLvl;
  int totalGrabbedCount = 0;

  const std::vector<GrabbedItem>& grabbedItems() const { return grabbedItem_; }
  const LevelSequence& sequence() const { return sequence_; }
  // The template path of the current level; empty when none could be started.
  const std::string& currentTemplatePath() const { return currentPath_; }

 private:
  int ReadTemplateIndex();
  bool HasTemplate(int index) const;
  bool IsBonusIndex(int index) const;
  void InstantiateCurrentLevel();

  engine::PreferenceStore* prefs_;
  LevelSequence sequence_;
  std::vector<GrabbedItem> grabbedItem_;
  engine::Transform* hole_;
  std::function<void()> onLastObstacle_;
  TooDifficultPanel* tooDiffPanel_;
  engine::Text* lvlCountTxt_;
  VoidEventChannelAsset* onReachLastBullet_;
  std::string currentPath_;
};

}  // namespace vantrel
