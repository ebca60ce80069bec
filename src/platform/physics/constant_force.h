#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "platform/runtime/component.h"

namespace engine {

class Rigidbody;

// Pushes the Rigidbody on the same object with a steady force and torque, every fixed step while
// enabled.
class ConstantForce : public Component {
 public:
  explicit ConstantForce(glm::vec3 force = glm::vec3(0.0f), glm::vec3 torque = glm::vec3(0.0f))
      : force_(force), torque_(torque) {}

  const glm::vec3& force() const { return force_; }
  void SetForce(const glm::vec3& force) { force_ = force; }
  const glm::vec3& torque() const { return torque_; }
  void SetTorque(const glm::vec3& torque) { torque_ = torque; }

 protected:
  void FixedUpdate() override;

 private:
  glm::vec3 force_;
  glm::vec3 torque_;
  // The body it pushes, looked up again only after the scene's structure changed.
  Rigidbody* body_ = nullptr;
  std::uint64_t bodyVersion_ = 0;
};

}  // namespace engine
