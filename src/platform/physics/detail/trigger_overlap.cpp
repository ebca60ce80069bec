#include "platform/physics/detail/trigger_overlap.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <new>

namespace engine::physics_detail {

namespace {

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
