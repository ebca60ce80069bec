// Creating, rebuilding and removing the Bullet objects behind colliders and bodies.

#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/detail/access.h"
#include "platform/physics/detail/bullet_math.h"
#include "platform/physics/detail/poses.h"
#include "platform/physics/detail/shapes.h"
#include "platform/physics/detail/world_impl.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"

namespace engine::physics_detail {

namespace {

// Turns collider and rigidbody components into Bullet objects, refreshes them when settings or
// shapes change, and takes them out again. A solid collider under a built rigidbody becomes a
// child of that body's compound shape, while a static collider or a trigger gets a collision
// object of its own. BuildCollider only marks the compound dirty; RebuildCompound swaps in a new
// one and recomputes the mass properties. Bullet holds raw pointers to shapes, tags and objects
// owned by the records, so teardown detaches first and frees afterwards.
constexpr btScalar kFriction = 0.6f;
// Bodies slower than this (m/s, rad/s) for two seconds fall asleep.
constexpr btScalar kLinearSleep = 0.1f;
constexpr btScalar kAngularSleep = 0.1f;

// Bullet scales velocity by (1 - damping)^dt, so this choice gives a decay of e^(-drag * dt). Drag
// 0 gives damping 0; drag 1 gives about 0.632, leaving some 37% of the speed after one second.
btScalar DampingOf(float drag) {
  return static_cast<btScalar>(1.0 - std::exp(-static_cast<double>(drag)));
}

// A set constraint bit gives factor 0, which blocks motion on that axis. With only firstBit << 1
// set the result is (1, 0, 1): y is frozen.
btVector3 FreeAxes(std::uint32_t constraints, std::uint32_t firstBit) {
  auto free = [&](int axis) { return (constraints & (firstBit << axis)) ? 0.0f : 1.0f; };
  return {free(0), free(1), free(2)};
}

}  // namespace

// Walks from the collider's own object towards the root, so the nearest body wins. A body not
// built yet is passed over; BuildBody later claims the colliders that belong to it.
BodyRecord* WorldImpl::FindBody(const Collider& collider) const {
  for (const GameObject* go = &collider.gameObject(); go; go = go->parent()) {
    for (const auto& component : go->components()) {
      if (detail::IsA<Rigidbody>(*component)) {
        BodyRecord* b = Access::Record(*detail::AsKnown<Rigidbody>(component.get()));
        if (b && b->built) return b;
      }
    }
  }
  return nullptr;
}

void WorldImpl::BuildBody(BodyRecord& b) {
  Rigidbody& rb = *b.rigidbody;
  b.kinematic = rb.isKinematic();
  b.compound = std::make_unique<btCompoundShape>(false, 0);
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, b.compound.get());
  info.m_startWorldTransform = BodyPose(rb);
  info.m_friction = kFriction;
  info.m_restitution = 0;
  b.body = std::make_unique<btRigidBody>(info);
  b.tag = ObjectTag{ObjectTag::Kind::Body, &b, nullptr};
  b.body->setUserPointer(&b.tag);
  b.body->setSleepingThresholds(kLinearSleep, kAngularSleep);
  b.seenChange = rb.transform().changeCount();
  ApplyBodySettings(b);
  if (!b.kinematic) {
    b.body->setLinearVelocity(ToBt(Access::CachedVelocity(rb)));
    b.body->setAngularVelocity(ToBt(Access::CachedAngularVelocity(rb)));
  }
  AddBodyToWorld(b);
  // Set before the loop below, because FindBody returns only built bodies.
  b.built = true;
  // Colliders below that were static, or belonged to a body further up, now move with this one.
  for (Collider* collider : rb.gameObject().GetComponentsInChildren<Collider>()) {
    ColliderRecord* c = Access::Record(*collider);
    if (!c || !c->built || c->body == &b) continue;
    // A collider with a nearer built body of its own keeps it; the others are detached and queued
    // for building again against this one.
    if (FindBody(*collider) == &b) {
      Detach(*c);
      Queue(*c);
    }
  }
}

void WorldImpl::AddBodyToWorld(BodyRecord& b) {
  if (b.kinematic) {
    world_->addRigidBody(b.body.get(), kKinematicGroup,
                         kAllGroups & ~(kStaticGroup | kKinematicGroup));
  } else {
    world_->addRigidBody(b.body.get(), kDynamicGroup, kAllGroups);
  }
  WakeBody(b, false);
}

void WorldImpl::DestroyBody(BodyRecord& b) {
  if (b.inAwakeList) {
    std::erase(awakeKinematics_, &b);
    b.inAwakeList = false;
  }
  if (b.body->getBroadphaseHandle()) {
    // The box needs the body's shape and pose, so it is taken before anything is freed. Sleepers
    // are woken once the body is out of the broadphase.
    const Aabb box = ObjectAabb(*b.body);
    world_->removeRigidBody(b.body.get());
    WakeSleepersIn(box);  // whatever rested on it
  }
  b.body.reset();
  b.compound.reset();
  b.children.clear();
  b.solids.clear();
  b.triggers.clear();
  b.built = false;
}

void WorldImpl::ApplyBodySettings(BodyRecord& b) {
  const Rigidbody& rb = *b.rigidbody;
  btRigidBody& body = *b.body;
  // Mass comes first: setMassProps may alter the static flag that the next lines settle, and
  // setGravity turns an acceleration into a force using the current mass.
  UpdateMassProps(b);
  int flags = body.getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  body.setDamping(DampingOf(rb.drag()), DampingOf(rb.angularDrag()));
  if (!b.kinematic && rb.useGravity()) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(ToBt(gravity_));
  } else {
    // Without this flag Bullet would give a dynamic body the world's gravity again when it is
    // added, overwriting the zero set below.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
  body.setLinearFactor(FreeAxes(rb.constraints(), kFreezePositionX));
  body.setAngularFactor(FreeAxes(rb.constraints(), kFreezeRotationX));
}

void WorldImpl::UpdateMassProps(BodyRecord& b) {
  btRigidBody& body = *b.body;
  if (b.kinematic) {
    body.setMassProps(0, btVector3(0, 0, 0));
  } else {
    const btScalar mass = b.rigidbody->mass();
    btVector3 inertia(0, 0, 0);
    // A body without child shapes keeps zero inertia, which Bullet stores as an inverse of zero,
    // so torque does not turn it.
    if (b.compound->getNumChildShapes() > 0) b.compound->calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
  }
  body.updateInertiaTensor();
  // setMassProps marks a massless body static; ours are kinematic instead.
  if (b.kinematic)
    body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                           btCollisionObject::CF_KINEMATIC_OBJECT);
}

// The forced activate is needed for kinematic bodies, which Bullet otherwise refuses to activate.
// They also join awakeKinematics_, where inAwakeList prevents duplicates. This method sets
// movedThisStep but does not clear it.
void WorldImpl::WakeBody(BodyRecord& b, bool moved) {
  if (!b.body) return;
  b.body->activate(true);
  if (!b.kinematic) return;
  if (moved) b.movedThisStep = true;
  if (!b.inAwakeList) {
    b.inAwakeList = true;
    awakeKinematics_.push_back(&b);
  }
}

// Velocities are zeroed so that a later wake-up does not resume the old motion.
void WorldImpl::SleepBody(BodyRecord& b) {
  if (!b.body) return;
  b.body->forceActivationState(ISLAND_SLEEPING);
  b.body->setLinearVelocity(btVector3(0, 0, 0));
  b.body->setAngularVelocity(btVector3(0, 0, 0));
  if (b.inAwakeList) {
    std::erase(awakeKinematics_, &b);
    b.inAwakeList = false;
    b.movedThisStep = false;
  }
}

// Records the collider's settings as built, then picks its form: static object, trigger following
// a body, or child of a compound. An empty shape still counts as built, only with nothing in
// Bullet to hit.
void WorldImpl::BuildCollider(ColliderRecord& c) {
  Collider& collider = *c.collider;
  c.body = FindBody(collider);
  c.isTrigger = collider.isTrigger();
  c.layer = collider.gameObject().layer();
  c.scale = glm::abs(collider.transform().lossyScale());
  c.seenChange = collider.transform().changeCount();
  const ColliderShape description = collider.shape();
  c.shape = BuildShape(description, c.scale);
  if (c.shape.shape) c.shape.shape->setUserPointer(&c);
  c.built = true;
  if (!c.body) {
    if (c.shape.shape) CreateOwnObject(c);
    return;
  }
  // The pose relative to the body: with an unrotated body at (10, 0, 0) and a collider at (12, 1,
  // 0) the offset is (2, 1, 0). Scale is not part of it, as the shape was built with c.scale.
  c.localToBody = BodyPose(*c.body->rigidbody).inverse() * ColliderPose(collider);
  if (c.isTrigger) {
    c.body->triggers.push_back(&c);
    if (c.shape.shape) CreateOwnObject(c);
    return;
  }
  if (description.kind == ColliderShape::Kind::Mesh && !c.body->kinematic)
    log::Warning("mesh collider of '{}' moves with a dynamic body; use convex colliders there",
                 collider.name());
  c.body->solids.push_back(&c);
  c.body->compoundDirty = true;
  compoundsDirty_ = true;
}

// Expects a non-null shape, and c.body and c.isTrigger already settled. Bullet pairs two objects
// only if each one's group is in the other's mask, so these masks must agree with AddBodyToWorld.
void WorldImpl::CreateOwnObject(ColliderRecord& c) {
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(c.shape.shape.get());
  c.tag = ObjectTag{c.body ? ObjectTag::Kind::BodyTrigger : ObjectTag::Kind::Static, c.body, &c};
  object->setUserPointer(&c.tag);
  object->setFriction(kFriction);
  object->setRestitution(0);
  int group = kStaticGroup;
  int mask = kAllGroups & ~(kStaticGroup | kKinematicGroup | kStaticTriggerGroup);
  if (c.body) {
    // A body's trigger is its own object that follows the body.
    object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                              btCollisionObject::CF_NO_CONTACT_RESPONSE);
    group = kBodyTriggerGroup;
    mask = kAllGroups;
  } else {
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c.isTrigger) {
      flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
      group = kStaticTriggerGroup;
      mask = kAllGroups & ~(kStaticGroup | kStaticTriggerGroup);
    }
    object->setCollisionFlags(flags);
  }
  const btTransform pose = ColliderPose(*c.collider);
  object->setWorldTransform(pose);
  object->setInterpolationWorldTransform(pose);
  world_->addCollisionObject(object.get(), group, mask);
  c.object = std::move(object);
  if (c.isTrigger) {
    AwakeForOneStep(c);
  } else {
    // Static ground sleeps, so that resting bodies on it cost nothing; what it appears under
    // wakes up.
    c.object->forceActivationState(ISLAND_SLEEPING);
    WakeSleepersIn(ObjectAabb(*c.object));
  }
}

// A trigger wakes nobody, since nothing can rest on it. The box is read through the object's shape
// pointer, so that shape must still be alive here.
void WorldImpl::RemoveOwnObject(ColliderRecord& c) {
  if (c.inAwakeList) {
    std::erase(awakeStatics_, &c);
    c.inAwakeList = false;
  }
  if (!c.object) return;
  const Aabb box = ObjectAabb(*c.object);
  world_->removeCollisionObject(c.object.get());
  c.object.reset();
  if (!c.isTrigger) WakeSleepersIn(box);
}

// Undoes BuildCollider. c.body and c.isTrigger must stay untouched until the branch below has
// chosen the list, and the shape is released only when neither an own object nor the compound
// points at it.
void WorldImpl::Detach(ColliderRecord& c) {
  RemoveOwnObject(c);
  if (BodyRecord* b = c.body) {
    if (c.isChildOfBody()) {
      std::erase(b->solids, &c);
      RebuildCompound(*b);  // before the child's shape goes
    } else {
      std::erase(b->triggers, &c);
    }
  }
  c.body = nullptr;
  c.shape = ShapeRecord{};
  c.built = false;
}

void WorldImpl::RebuildCompound(BodyRecord& b) {
  b.compoundDirty = false;
  if (!b.body) return;
  auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.solids.size()));
  b.children.clear();
  for (ColliderRecord* c : b.solids) {
    // Empty colliders stay in solids but get no child, so children, not solids, matches Bullet's
    // child index: for solids A, B (empty), C, child 1 is C.
    if (!c->shape.shape) continue;
    compound->addChildShape(c->localToBody, c->shape.shape.get());
    b.children.push_back(c);
  }
  btBroadphaseProxy* proxy = b.body->getBroadphaseHandle();
  // Contacts computed with the old shape must not survive it.
  if (proxy) broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
  b.body->setCollisionShape(compound.get());
  std::unique_ptr<btCompoundShape> old = std::move(b.compound);
  b.compound = std::move(compound);
  UpdateMassProps(b);
  if (proxy) {
    world_->updateSingleAabb(b.body.get());
    WakeBody(b, false);
  }
}

// Empties the contact manifolds but keeps pairs and algorithms. It scans every pair in the world,
// so its cost grows with the scene.
void WorldImpl::ClearContactsOf(const btCollisionObject& object) {
  btOverlappingPairCache* pairs = broadphase_->getOverlappingPairCache();
  const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  btManifoldArray manifolds;
  btBroadphasePairArray& all = pairs->getOverlappingPairArray();
  for (int i = 0; i < all.size(); ++i) {
    btBroadphasePair& pair = all[i];
    if ((pair.m_pProxy0 != proxy && pair.m_pProxy1 != proxy) || !pair.m_algorithm) continue;
    manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int m = 0; m < manifolds.size(); ++m) manifolds[m]->clearManifold();
  }
}

// The match must be exact: with a threshold of 0.02, a shape spanning 0 to 2 on an axis needs a
// stored box of -0.02 to 2.02. An object outside the broadphase gives false.
bool WorldImpl::SameBox(const btCollisionObject& object) const {
  const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  if (!proxy) return false;
  btVector3 lo, hi;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
  // As the world pads it when it fits the box.
  const btVector3 pad(gContactBreakingThreshold, gContactBreakingThreshold,
                      gContactBreakingThreshold);
  return lo - pad == proxy->m_aabbMin && hi + pad == proxy->m_aabbMax;
}

void WorldImpl::ReplaceShape(ColliderRecord& c) {
  Collider& collider = *c.collider;
  c.scale = glm::abs(collider.transform().lossyScale());
  // The old shape must outlive the calls below: the Bullet object or compound still points at it,
  // and RemoveOwnObject even reads its box through it.
  ShapeRecord old = std::move(c.shape);
  c.shape = BuildShape(collider.shape(), c.scale);
  if (c.shape.shape) c.shape.shape->setUserPointer(&c);
  if (c.body) c.localToBody = BodyPose(*c.body->rigidbody).inverse() * ColliderPose(collider);

  if (c.isChildOfBody()) {
    RebuildCompound(*c.body);
    return;  // the old shape goes now, after the compound let go of it
  }
  if (!c.shape.shape) {
    RemoveOwnObject(c);
    return;
  }
  if (!c.object) {
    CreateOwnObject(c);
    return;
  }
  // The swap that leaves no stale contacts. A shape of the same kind keeps its pairs and their
  // algorithms, which read the shape afresh each step; only their contact points go, since they
  // name the old shape's parts. Another kind of shape needs other algorithms: the pairs go.
  btCollisionObject& object = *c.object;
  const bool sameKind = old.shape && old.shape->getShapeType() == c.shape.shape->getShapeType();
  if (sameKind) {
    ClearContactsOf(object);
  } else {
    broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(),
                                                                dispatcher_.get());
  }
  object.setCollisionShape(c.shape.shape.get());
  const btTransform pose = ColliderPose(collider);
  // Refitting the box re-pairs the object with everything it overlaps; the re-cut ground keeps
  // its place and its box, so it is spared that.
  if (!sameKind || !(pose == object.getWorldTransform()) || !SameBox(object)) {
    PlaceOwnObject(c, pose);
  }
  if (c.isTrigger) {
    AwakeForOneStep(c);
    return;
  }
  // Wake what rests on the changed parts, in world space.
  for (const Aabb& local : ChangedRegions(old, c.shape)) {
    btVector3 lo, hi;
    btTransformAabb(ToBt(local.min), ToBt(local.max), 0, object.getWorldTransform(), lo, hi);
    WakeSleepersIn(ToAabb(lo, hi));
  }
}

}  // namespace engine::physics_detail
