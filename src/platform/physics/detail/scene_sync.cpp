// Keeping the simulation and the scene's transforms in step, both ways.

#include <algorithm>

#include "platform/physics/detail/access.h"
#include "platform/physics/detail/bullet_math.h"
#include "platform/physics/detail/poses.h"
#include "platform/physics/detail/world_impl.h"
#include "platform/runtime/game_object.h"

namespace engine::physics_detail {

// Bodies are handled before colliders because PushBodyPose also refreshes the colliders attached
// to a moved body and records their change counts, so the second loop passes over them. What is
// left there are colliders moved on their own, given another layer or put under another body.
void WorldImpl::SyncFromScene() {
  Flush();
  // Transforms count their changes; anything whose count moved on was moved by code.
  for (auto& record : bodies_) {
    BodyRecord& b = *record;
    if (b.built && b.transform->changeCount() != b.seenChange) PushBodyPose(b);
  }
  for (auto& record : colliders_) {
    ColliderRecord& c = *record;
    if (!c.built) continue;
    if (c.owner->layer() != c.layer) {
      c.layer = c.owner->layer();
      if (btCollisionObject* object = ObjectOf(c)) RefreshPairs(*object);
    }
    if (c.transform->changeCount() == c.seenChange) continue;
    if (FindBody(*c.collider) != c.body) {
      // Moved under another body, or out from under its own.
      Detach(c);
      Queue(c);
      continue;
    }
    // One moved collider refreshes the whole body. RefreshAttached records the count of each
    // attached collider, so siblings that moved too are not handled again later in this loop.
    if (c.body) {
      RefreshAttached(*c.body, BodyPose(*c.body->rigidbody));
    } else {
      MoveStatic(c);
    }
  }
  Flush();
}

void WorldImpl::PushBodyPose(BodyRecord& b) {
  btRigidBody& body = *b.body;
  const btTransform pose = BodyPose(*b.rigidbody);
  body.setWorldTransform(pose);
  // A kinematic body keeps its previous pose there, so the step works out its velocity.
  if (!b.kinematic) body.setInterpolationWorldTransform(pose);
  world_->updateSingleAabb(&body);
  WakeBody(b, true);
  // Recorded once the pose is pushed, so the next sync does not take the same move for a new one.
  b.seenChange = b.rigidbody->transform().changeCount();
  RefreshAttached(b, pose);
}

// Works out each collider's pose relative to the body and acts only where it changed. Without
// rotation, a body at x = 10 with a collider at x = 12 gives 2; if both move by 5 it is still 2,
// and the collider is left alone.
void WorldImpl::RefreshAttached(BodyRecord& b, const btTransform& bodyPose) {
  const btTransform bodyInverse = bodyPose.inverse();
  bool childMoved = false;
  std::vector<ColliderRecord*> rescaled;
  auto refresh = [&](ColliderRecord& c) {
    const Transform& t = c.collider->transform();
    c.seenChange = t.changeCount();
    if (glm::abs(t.lossyScale()) != c.scale) {
      // Put off until both lists have been walked, so that ReplaceShape never runs in the middle
      // of them.
      rescaled.push_back(&c);
      return;
    }
    const btTransform local = bodyInverse * ColliderPose(*c.collider);
    if (NearlySame(local, c.localToBody)) return;
    c.localToBody = local;
    if (c.isChildOfBody()) {
      childMoved = true;
    } else if (c.object) {
      PlaceOwnObject(c, b.body->getWorldTransform() * c.localToBody);
      AwakeForOneStep(c);
    }
  };
  for (ColliderRecord* c : b.solids) refresh(*c);
  for (ColliderRecord* c : b.triggers) refresh(*c);
  if (childMoved) {
    // The order of b.children has to match the compound's child indices. Passing false skips the
    // bounds update for each child; one recalculation after the loop covers them all, and must
    // come before the world's box is updated.
    for (int i = 0; i < static_cast<int>(b.children.size()); ++i)
      b.compound->updateChildTransform(i, b.children[static_cast<std::size_t>(i)]->localToBody,
                                       false);
    b.compound->recalculateLocalAabb();
    world_->updateSingleAabb(b.body.get());
    WakeBody(b, true);
  }
  for (ColliderRecord* c : rescaled) ReplaceShape(*c);
}

void WorldImpl::MoveStatic(ColliderRecord& c) {
  const Transform& t = c.collider->transform();
  c.seenChange = t.changeCount();
  if (glm::abs(t.lossyScale()) != c.scale) {
    ReplaceShape(c);
    return;
  }
  if (!c.object) return;
  // Read before the move, since the sleepers to wake are those at the old place as well as the
  // new. A collider going from x 0..2 to 5..7 wakes sleepers in 0..7, including a body that has
  // just lost its support.
  const Aabb before = ObjectAabb(*c.object);
  PlaceOwnObject(c, ColliderPose(*c.collider));
  if (c.isTrigger) {
    AwakeForOneStep(c);
  } else {
    WakeSleepersIn(Union(before, ObjectAabb(*c.object)));
  }
}

void WorldImpl::PlaceOwnObject(ColliderRecord& c, const btTransform& pose) {
  c.object->setWorldTransform(pose);
  c.object->setInterpolationWorldTransform(pose);
  world_->updateSingleAabb(c.object.get());
}

// Bullet skips a pair when neither object is active, so a moved object has to be awake to meet
// sleeping bodies. The flag keeps a record from entering the list twice; the list holds raw
// pointers, so a record must not be destroyed while it is in there.
void WorldImpl::AwakeForOneStep(ColliderRecord& c) {
  if (!c.object) return;
  c.object->forceActivationState(ACTIVE_TAG);
  if (!c.inAwakeList) {
    c.inAwakeList = true;
    awakeStatics_.push_back(&c);
  }
}

void WorldImpl::SleepAwakenedStatics() {
  for (ColliderRecord* c : awakeStatics_) {
    c->inAwakeList = false;
    if (c->object) c->object->forceActivationState(ISLAND_SLEEPING);
  }
  awakeStatics_.clear();
  // Kinematic bodies that did not move in this step go to sleep, with no velocity left over.
  std::vector<BodyRecord*> stillMoving;
  for (BodyRecord* b : awakeKinematics_) {
    // The flag buys one more round: a body that moved in step 1 but not in step 2 is kept by the
    // first call, which clears the flag, and put to sleep by the second.
    if (b->movedThisStep) {
      b->movedThisStep = false;
      stillMoving.push_back(b);
      continue;
    }
    b->inAwakeList = false;
    b->body->forceActivationState(ISLAND_SLEEPING);
    b->body->setLinearVelocity(btVector3(0, 0, 0));
    b->body->setAngularVelocity(btVector3(0, 0, 0));
  }
  awakeKinematics_.swap(stillMoving);
}

void WorldImpl::ApplyForces() {
  for (auto& record : bodies_) {
    BodyRecord& b = *record;
    if (!b.built) continue;
    glm::vec3& force = Access::PendingForce(*b.rigidbody);
    glm::vec3& torque = Access::PendingTorque(*b.rigidbody);
    if (!b.kinematic) {
      btRigidBody& body = *b.body;
      if (force != glm::vec3(0.0f) || torque != glm::vec3(0.0f)) {
        body.applyCentralForce(ToBt(force));
        body.applyTorque(ToBt(torque));
        // A sleeping body would not respond to the force, so it is woken; a pending sum of zero
        // wakes nobody.
        body.activate(true);
      }
      // Applying a force only adds to Bullet's totals, so this is still the velocity from before
      // the step.
      b.preStepVelocity = ToGlm(body.getLinearVelocity());
    }
    // Cleared for kinematic bodies too, which ignore forces, so that nothing piles up and acts
    // once they turn dynamic.
    force = glm::vec3(0.0f);
    torque = glm::vec3(0.0f);
  }
}

void WorldImpl::WriteBack() {
  for (auto& record : bodies_) {
    BodyRecord& b = *record;
    // Kinematic bodies follow their transforms, not the other way round, and a sleeping body has
    // no new pose to write.
    if (!b.built || b.kinematic || !b.body->isActive()) continue;
    const btTransform& pose = b.body->getWorldTransform();
    Transform& t = b.rigidbody->transform();
    t.SetPositionAndRotation(ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
    // Read after the write, so that SyncFromScene does not push the simulation's own result back
    // as a move by code.
    b.seenChange = t.changeCount();
    // Moving the body moved the transforms below it; that is not a move by code.
    for (ColliderRecord* c : b.solids) c->seenChange = c->collider->transform().changeCount();
    for (ColliderRecord* c : b.triggers) {
      c->seenChange = c->collider->transform().changeCount();
      if (c->object) {
        PlaceOwnObject(*c, pose * c->localToBody);
        AwakeForOneStep(*c);
      }
    }
  }
}

}  // namespace engine::physics_detail
