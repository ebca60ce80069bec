#include "platform/physics/constant_force.h"

#include "platform/physics/rigidbody.h"
#include "platform/runtime/game_object.h"

namespace engine {

void ConstantForce::FixedUpdate() {
  Rigidbody* body = GetComponent<Rigidbody>();
  if (!body || !body->isActiveAndEnabled()) return;
  if (force_ != glm::vec3(0.0f)) body->AddForce(force_);
  if (torque_ != glm::vec3(0.0f)) body->AddTorque(torque_);
}

}  // namespace engine
