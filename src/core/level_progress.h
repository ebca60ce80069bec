#pragma once

#include "platform/runtime/component.h"

namespace engine {
class Runtime;
}

namespace vantrel {

class Level;
struct LevelAsset;
class ObstacleAsset;

// What the collect phase, the race and the meta game ask of the level being played: its
// instance, its totals and the tally of swallowed objects. The level manager answers; the
// managers' registry puts it on the run's session when it wakes.
class LevelProgress : public engine::Component {
 public:
  // The run's level progress; null before the game scene's managers woke.
  static LevelProgress* Of(engine::Runtime& runtime);

  // The level instance being played; null when none could be started.
  virtual Level* CurrentLevel() const = 0;
  // The current level's money settings; null without a level or settings.
  virtual const LevelAsset* CurrentLevelInfo() const = 0;
  // What the current level's obstacles add up to (0 without a level), summed at game init.
  virtual float TotalBaseScoreInLvl() const = 0;
  virtual int TotalObstacles() const = 0;
  // The tally of the collect phase.
  virtual int TotalGrabbedCount() const = 0;
  virtual float GetTotalValueOfGrabbed() const = 0;
  virtual bool HasCollectedAll() const = 0;
  // Counts one swallowed object of its kind; the level's last one ends the collect phase.
  virtual void AddObstacle(ObstacleAsset* obstacleAsset) = 0;
  // Hands a copy of the tally to the fire panel.
  virtual void OpenAttackingPanel() = 0;
};

}  // namespace vantrel
