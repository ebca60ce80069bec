/*
 * Gives the physics code references to private fields of Collider and Rigidbody, which name Access
 * as a friend, so those fields need no public setters.
 */
#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace engine::physics_detail {

// The world's way into the private state of the components it serves.
struct Access {
  // Returns the pointer by reference so the world can set or clear it; the const overload only
  // reads it.
  static ColliderRecord*& Record(Collider& c) { return c.record_; }
  static ColliderRecord* Record(const Collider& c) { return c.record_; }
  static BodyRecord*& Record(Rigidbody& r) { return r.record_; }
  static BodyRecord* Record(const Rigidbody& r) { return r.record_; }

  // Writing through these references changes the field itself and bypasses Rigidbody's own
  // methods.
  static glm::vec3& CachedVelocity(Rigidbody& r) { return r.velocity_; }
  static glm::vec3& CachedAngularVelocity(Rigidbody& r) { return r.angularVelocity_; }
  static glm::vec3& PendingForce(Rigidbody& r) { return r.force_; }
  static glm::vec3& PendingTorque(Rigidbody& r) { return r.torque_; }
};

}  // namespace engine::physics_detail
