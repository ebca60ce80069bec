#include "core/level.h"

#include "collect/obstacle.h"
#include "core/extentions.h"
#include "data/obstacle_so.h"
#include "platform/runtime/game_object.h"

namespace vantrel {

void Level::SetUp() {
  if (engine::GameObject* hole = _holeGameObj.Get()) Extentions::Hide(*hole);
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
  TotalObstacles = static_cast<int>(obstacles.size());
}

}  // namespace vantrel
