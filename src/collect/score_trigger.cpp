#include "collect/score_trigger.h"

#include "collect/hole_parent.h"
#include "collect/obstacle.h"
#include "core/level.h"
#include "core/level_manager.h"
#include "core/managers.h"
#include "core/skipped_step.h"
#include "data/obstacle_so.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/scene.h"

namespace VANTREL {

namespace {

// The level's last object ends the collect phase, as the end of the level time does. The level
// manager's count is the rule; the game core's AddObstacle leaves this call to the hole's side.
void EndCollectionOnTheLastObject(const LevelManager& levels) {
  const Level* level = levels._currentLvl.Get();
  if (!level || levels._totalGrabbedCount != level->TotalObstacles) return;
  if (HoleParent* hole = levels.scene().FindObjectOfType<HoleParent>()) hole->OnCompleteTime();
}

}  // namespace

void ScoreTrigger::OnTriggerEnter(engine::Collider& other) {
  Obstacle* obstacle = ObstacleOfCollider(other);
  if (!obstacle) return;
  // Counted first: for the level's last object the collect phase has ended when its score
  // arrives, so the hole adds it to its total without growing.
  if (LevelManager* levels = Managers::LevelManager.Get()) {
    levels->AddObstacle(obstacle->Obstacle_SO);
    EndCollectionOnTheLastObject(*levels);
  } else {
    ReportSkippedOnce("ScoreTrigger: no LevelManager", "swallowed objects are not counted");
  }
  if (_OnIncHoleScale_Float && obstacle->Obstacle_SO) {
    _OnIncHoleScale_Float->Raise(obstacle->Obstacle_SO->GetCalculatedValue());
  }
}

}  // namespace VANTREL
