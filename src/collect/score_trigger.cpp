#include "collect/score_trigger.h"

#include "collect/obstacle.h"
#include "core/level_progress.h"
#include "data/obstacle_asset.h"
#include "platform/runtime/game_object.h"

namespace vantrel {

void ScoreTrigger::OnTriggerEnter(engine::Collider& other) {
  Obstacle* obstacle = ObstacleOfCollider(other);
  if (!obstacle || !obstacle->TakeCount()) return;
  // Counted first: for the level's last object the collect phase has ended when its score
  // arrives, so the hole adds it to its total without growing.
  LevelProgress::Of(runtime())->AddObstacle(obstacle->obstacleAsset);
  if (onIncHoleScale_ && obstacle->obstacleAsset) {
    onIncHoleScale_->Raise(obstacle->obstacleAsset->GetCalculatedValue());
  }
}

}  // namespace vantrel
