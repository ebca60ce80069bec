/*
 * Applies a stored force and torque to the object's Rigidbody at each fixed step.
 */
#include "platform/physics/constant_force.h"

#include "platform/physics/rigidbody.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/scene.h"

namespace engine {

void ConstantForce::FixedUpdate() {
  const std::uint64_t version = scene().structureVersion();
  // A null result is cached too, so an object without a body is not searched at every step.
  if (bodyVersion_ != version) {
    body_ = GetComponent<Rigidbody>();
    bodyVersion_ = version;
  }
  Rigidbody* body = body_;
  if (!body || !body->isActiveAndEnabled() || body->isKinematic()) return;  // nothing to push
  if (force_ != glm::vec3(0.0f)) body->AddForce(force_);
  if (torque_ != glm::vec3(0.0f)) body->AddTorque(torque_);
}

}  // namespace engine
