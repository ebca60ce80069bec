#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/channels/event_channel.h"
#include "core/too_difficult_panel.h"
#include "data/grabbed_item.h"
#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"

namespace engine {
class PreferenceStore;
class Text;
}  // namespace engine

namespace VANTREL {

class Level;
class Obstacle_SO;

// The tuned values of the level sequence (assets/data/level_manager.json).
struct LevelSequence {
  int _totalLevels = 1;              // highest template index before the sequence repeats
  int _repeatLvlCount = 1;           // index the sequence returns to after _totalLevels
  std::vector<int> _bonusLvlCounts;  // template indices that are bonus levels
  int _lvlNo = 0;                    // kept with the data; nothing reads it
  bool _isManualLvlNo = false;       // kept with the data; nothing reads it
};

// Decides which level is played and keeps the player's progress: levels won, the template index
// to load and the attempts at the current level, in statics for the run and in the preference
// store across runs. Counts swallowed objects by kind during the collect phase.
class LevelManager : public engine::Component {
 public:
  static inline int s_lvlCount = 0;      // levels won; the level shown is s_lvlCount + 1
  static inline int s_LvlIndex = 1;      // template index, from 1
  static inline int s_attemptCount = 1;  // attempts at the current level, from 1
  static inline bool s_IsBonusLvl = false;
  static inline bool s_IsMagnetBoosterTutOn = false;

  // "{Levels|Bonus}/Level_{index} Variant", the template path of an index.
  static std::string TemplatePath(int index, bool bonus);

  explicit LevelManager(LevelSequence sequence, VoidEventChannel_SO* onReachLastBullet = nullptr);

  // Set where the scene is built.
  void SetGrabbedItems(std::vector<GrabbedItem> entries) { _grabbedItem = std::move(entries); }
  void SetTooDifficultPanel(TooDifficultPanel* panel) { _tooDiffPanel.Reset(panel); }
  void SetLevelLabel(engine::Text* label);
  // The player's hole, which every level starts at the world origin; bound where the hole is
  // built.
  void SetHole(engine::GameObject* hole) { hole_.Reset(hole); }
  // What ends the collect phase when the level's last object is counted: the hole's
  // OnCompleteTime, bound where the hole is built.
  void SetEndOfCollection(std::function<void()> endOfCollection) {
    endOfCollection_ = std::move(endOfCollection);
  }

  // Reads the counters, opens or closes the too-difficult panel, resets the tally, replaces the
  // level instance with the current template's. A missing template is reported and the nearest
  // index that has one is played; with no template at all no level is started.
  void Init();
  // After a won level: attempt 1, next level, next template index (repeating after
  // _totalLevels); persisted in that order.
  void IncrementLevelCount();
  // After a lost level: one more attempt, persisted.
  void IncAttemptCounts();
  // One level back (to _totalLevels below 0); the template index is left alone.
  void DecreaseCount();
  // Counts one swallowed object of its kind; the level's last one ends the collect phase.
  void AddObstacle(Obstacle_SO* obstacle_SO);
  float GetTotalValueOfGrabbed() const;
  bool HasCollectedAll() const;
  // Hands a copy of the tally to the fire panel.
  void OpenAttackingPanel();

  engine::Handle<Level> _currentLvl;
  int _totalGrabbedCount = 0;

  const std::vector<GrabbedItem>& grabbedItems() const { return _grabbedItem; }
  const LevelSequence& sequence() const { return sequence_; }
  // The template path of the current level; empty when none could be started.
  const std::string& currentTemplatePath() const { return currentPath_; }

 private:
  std::function<void()> endOfCollection_;
  engine::Handle<engine::GameObject> hole_;

  engine::PreferenceStore* Prefs();
  int ReadAtLeast(const char* key, int defaultValue, int minimum);
  void Store(const char* key, int value);
  int ReadTemplateIndex();
  bool HasTemplate(int index) const;
  bool IsBonusIndex(int index) const;
  void InstantiateCurrentLevel();

  LevelSequence sequence_;
  VoidEventChannel_SO* _OnReahLastBullet;  // held, never raised
  std::vector<GrabbedItem> _grabbedItem;
  engine::Handle<TooDifficultPanel> _tooDiffPanel;
  engine::Handle<engine::Text> _lvlCountTxt;
  std::string currentPath_;
};

}  // namespace VANTREL
