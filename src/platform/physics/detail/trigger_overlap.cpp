#include "platform/physics/detail/trigger_overlap.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <new>

namespace engine::physics_detail {

namespace {

// A ball round a convex shape, margin included, in world space. A sphere is its own ball (its
// core is its centre, its margin its radius); other shapes take the ball round their box.
void BallRound(const btConvexShape& shape, const btTransform& pose, btVector3& center,
               btScalar& radius) {
  if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    center = pose.getOrigin();
    radius = shape.getMargin();
    return;
  }
  btVector3 local;
  shape.getBoundingSphere(local, radius);
  center = pose * local;
}

// A slack for the rounding of the balls and of the distance between their centres.
btScalar Slack(btScalar radius0, btScalar radius1) {
  return btScalar(1e-3) * (btScalar(1) + radius0 + radius1);
}

bool IsTrigger(const btCollisionObjectWrapper* w) {
  return (w->getCollisionObject()->getCollisionFlags() &
          btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

class TriggerOverlapAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  TriggerOverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                          const btCollisionObjectWrapper* body0,
                          const btCollisionObjectWrapper* body1)
      : btActivatingCollisionAlgorithm(ci, body0, body1) {}

  ~TriggerOverlapAlgorithm() override {
    if (manifold_) m_dispatcher->releaseManifold(manifold_);
  }

  void processCollision(const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, const btDispatcherInfo&,
                        btManifoldResult* result) override {
    if (!manifold_) {
      manifold_ =
          m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
    }
    result->setPersistentManifold(manifold_);
    // One point at most, found afresh each step: a trigger has no contacts to keep.
    manifold_->clearManifold();
    const auto* shape0 = static_cast<const btConvexShape*>(body0->getCollisionShape());
    const auto* shape1 = static_cast<const btConvexShape*>(body1->getCollisionShape());
    const btTransform& pose0 = body0->getWorldTransform();
    const btTransform& pose1 = body1->getWorldTransform();
    const btScalar reach = manifold_->getContactBreakingThreshold();
    // Balls round both shapes settle most pairs without the search: those clearly apart (the
    // search could only find them further still, since its distance is that of two points
    // inside the shapes' cores) and those where a sphere wholly holds the other shape.
    btVector3 center0, center1;
    btScalar radius0 = 0, radius1 = 0;
    BallRound(*shape0, pose0, center0, radius0);
    BallRound(*shape1, pose1, center1, radius1);
    const btScalar centers = center0.distance(center1);
    if (centers - radius0 - radius1 > reach + Slack(radius0, radius1)) return;
    const btScalar deepInside = btScalar(10) * Slack(radius0, radius1);
    const bool sphere0 = shape0->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    const bool sphere1 = shape1->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    if ((sphere0 && centers + radius1 <= radius0 - deepInside) ||
        (sphere1 && centers + radius0 <= radius1 - deepInside)) {
      // Inside, by at least the room left between the held shape's ball and the sphere.
      const btScalar depth = centers + std::min(radius0, radius1) - std::max(radius0, radius1);
      const btVector3 normalOnB =
          centers > SIMD_EPSILON ? (center0 - center1) / centers : btVector3(0, 1, 0);
      result->addContactPoint(normalOnB, center1, depth);
      return;
    }
    // The search runs on the shapes' cores; their margins are the rest of the way.
    const btScalar margins = shape0->getMargin() + shape1->getMargin();
    btGjkEpaSolver2::sResults found;
    btScalar distance = 0;
    btVector3 normalOnB(0, 1, 0);
    btVector3 pointOnB = pose1.getOrigin();
    const btVector3 guess = pose1.getOrigin() - pose0.getOrigin();
    if (btGjkEpaSolver2::Distance(shape0, pose0, shape1, pose1, guess, found)) {
      distance = found.distance - margins;
      if (found.distance > SIMD_EPSILON)
        normalOnB = (found.witnesses[0] - found.witnesses[1]) / found.distance;
      pointOnB = found.witnesses[1] + normalOnB * shape1->getMargin();
    } else if (found.status == btGjkEpaSolver2::sResults::Penetrating) {
      distance = -margins;  // the cores meet: inside, however deep
    } else {
      return;  // the search failed: nothing is claimed this step
    }
    if (distance < manifold_->getContactBreakingThreshold()) {
      result->addContactPoint(normalOnB, pointOnB, distance);
    }
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }

  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold_) manifolds.push_back(manifold_);
  }

 private:
  btPersistentManifold* manifold_ = nullptr;  // its own, made on the first step
};

}  // namespace

btCollisionAlgorithm* WorldDispatcher::findAlgorithm(const btCollisionObjectWrapper* body0,
                                                     const btCollisionObjectWrapper* body1,
                                                     btPersistentManifold* sharedManifold,
                                                     ebtDispatcherQueryType queryType) {
  // A manifold shared with other parts of a pair is left to Bullet's algorithms.
  if (queryType == BT_CONTACT_POINT_ALGORITHMS && !sharedManifold &&
      (IsTrigger(body0) || IsTrigger(body1)) && body0->getCollisionShape()->isConvex() &&
      body1->getCollisionShape()->isConvex()) {
    btCollisionAlgorithmConstructionInfo info;
    info.m_dispatcher1 = this;
    void* memory = allocateCollisionAlgorithm(sizeof(TriggerOverlapAlgorithm));
    return new (memory) TriggerOverlapAlgorithm(info, body0, body1);
  }
  return btCollisionDispatcher::findAlgorithm(body0, body1, sharedManifold, queryType);
}

}  // namespace engine::physics_detail
