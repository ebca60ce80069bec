#pragma once

// Contact search for trigger volumes. A trigger only needs to know whether a collider is in it,
// so its pairs skip the full contact search (closest points, penetration depth) that solid
// pairs need, and keep at most one contact point: at the distance between the two, within the
// contact threshold. The contact events read it like any other.

#include <btBulletCollisionCommon.h>

namespace engine::physics_detail {

// The world's dispatcher: trigger pairs of two convex shapes (a body's compound is searched
// child by child) go to the quick overlap test, everything else to Bullet's own algorithms.
class WorldDispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;

  btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* body0,
                                      const btCollisionObjectWrapper* body1,
                                      btPersistentManifold* sharedManifold,
                                      ebtDispatcherQueryType queryType) override;
};

}  // namespace engine::physics_detail
