/*
 * Counts the level's obstacles and adds up the base values of those that have a kind.
 */
#include "collect/level.h"

#include "collect/obstacle.h"
#include "core/object_helpers.h"
#include "data/obstacle_asset.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"

namespace vantrel {

void Level::SetUp() {
  if (holeGameObj_) ObjectHelpers::Hide(*holeGameObj_);
  // Starts from 0 again, so a repeated call does not double the sum.
  totalBaseScoreInLvl = 0.0f;
  const auto obstacles = gameObject().GetComponentsInChildren<Obstacle>();
  for (const Obstacle* obstacle : obstacles) {
    if (obstacle->obstacleAsset) {
      totalBaseScoreInLvl += obstacle->obstacleAsset->value;
    } else {
      engine::log::Error("level '{}': obstacle '{}' has no kind; it adds no value", name(),
                         obstacle->name());
    }
  }
  // An obstacle without a kind still counts here.
  totalObstacles = static_cast<int>(obstacles.size());
}

}  // namespace vantrel
