/*
 * Converts scene transforms to Bullet poses, and adds bounding boxes and a tolerant pose
 * comparison. A pose holds position and rotation only, so scale has to be carried by the shape.
 */
#pragma once

// Where the scene has colliders and bodies, in Bullet's terms.

#include <btBulletDynamicsCommon.h>

#include "platform/physics/collider.h"
#include "platform/physics/detail/bullet_math.h"
#include "platform/physics/rigidbody.h"
#include "platform/runtime/transform.h"

namespace engine::physics_detail {

inline btTransform BodyPose(const Rigidbody& rb) {
  const Transform& t = rb.transform();
  return ToBt(t.position(), t.rotation());
}

// The collider's transform with its centre offset applied.
inline btTransform ColliderPose(const Collider& c) {
  const Transform& t = c.transform();
  const glm::vec3 center = c.shape().center;
  const glm::vec3 at = center == glm::vec3(0.0f) ? t.position() : t.TransformPoint(center);
  return ToBt(at, t.rotation());
}

// Takes the absolute dot product because q and -q are the same rotation. The limits allow a shift
// of 1e-5 units and a turn of roughly 0.003 radians.
inline bool NearlySame(const btTransform& a, const btTransform& b) {
  constexpr btScalar kPosition = 1e-5f;
  constexpr btScalar kRotation = 1e-6f;
  const btScalar dot = a.getRotation().dot(b.getRotation());
  return (a.getOrigin() - b.getOrigin()).length2() <= kPosition * kPosition &&
         btFabs(dot) >= 1 - kRotation;
}

inline Aabb ObjectAabb(const btCollisionObject& o) {
  btVector3 lo, hi;
  o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
  return ToAabb(lo, hi);
}

inline Aabb Union(const Aabb& a, const Aabb& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

}  // namespace engine::physics_detail
