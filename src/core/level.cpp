/*
 * Prepares a level instance for play: hides its hole object and adds up the obstacles beneath it
 * into the score and count that the grabbed tally is later compared with.
 */
#include "core/level.h"

#include "collect/obstacle.h"
#include "core/object_helpers.h"
#include "data/obstacle_so.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"

namespace vantrel {

void Level::SetUp() {
  if (engine::GameObject* hole = _holeGameObj.Get()) ObjectHelpers::Hide(*hole);
  // Restarted from zero, so a repeated SetUp does not add to the previous sum.
  TotalBaseScoreInLvl = 0.0f;
  const auto obstacles = gameObject().GetComponentsInChildren<Obstacle>();
  for (const Obstacle* obstacle : obstacles) {
    if (obstacle->Obstacle_SO) {
      TotalBaseScoreInLvl += obstacle->Obstacle_SO->Value;
    } else {
      engine::log::Error("level '{}': obstacle '{}' has no kind; it adds no value", name(),
                         obstacle->name());
    }
  }
  // Obstacles without a kind are counted here too, although they add no value.
  TotalObstacles = static_cast<int>(obstacles.size());
}

}  // namespace vantrel
