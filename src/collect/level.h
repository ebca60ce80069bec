#pragma once

#include "platform/runtime/component.h"

namespace vantrel {

struct LevelAsset;

// The root of every level template: the level's money settings, and the totals its obstacles
// add up to, computed when the game is initialised.
class Level : public engine::Component {
 public:
  Level(const LevelAsset* info, engine::GameObject* holeGameObj)
      : lvlInfo(info), holeGameObj_(holeGameObj) {}

  float totalBaseScoreInLvl = 0.0f;
  int totalObstacles = 0;
  const LevelAsset* lvlInfo;
  // How fast this level's rivals race, as a factor on their speeds (race/race_speeds.h).
  float rivalPace = 1.0f;

  // Response to the game-init channel: hides the template's hole marker and sums the base value
  // of every obstacle on an active object of the level.
  void SetUp();

 private:
  // The template's hole marker, one of its objects; a template may have none.
  engine::GameObject* holeGameObj_;
};

// A level that ends after its collect phase; it adds nothing to Level.
class BonusLvl final : public Level {
 public:
  using Level::Level;
};

}  // namespace vantrel
