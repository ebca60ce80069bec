/*
 * Tells the obstacle behind a colliding collider that it hit the destructive surface; collisions
 * without an obstacle are ignored.
 */
#include "collect/destroy_objects.h"

#include "collect/obstacle.h"
#include "platform/physics/collision.h"

namespace vantrel {

void DestroyObjects::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.collider) return;
  if (Obstacle* obstacle = ObstacleOfCollider(*collision.collider)) {
    obstacle->OnTriggerDestructiveSurface();
  }
}

}  // namespace vantrel
