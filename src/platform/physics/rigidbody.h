#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/component.h"

namespace engine {

namespace physics_detail {
struct BodyRecord;
struct Access;
}  // namespace physics_detail

// Axes a body may not move along or turn about.
enum RigidbodyConstraints : std::uint32_t {
  kFreezeNone = 0,
  kFreezePositionX = 1u << 0,
  kFreezePositionY = 1u << 1,
  kFreezePositionZ = 1u << 2,
  kFreezeRotationX = 1u << 3,
  kFreezeRotationY = 1u << 4,
  kFreezeRotationZ = 1u << 5,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

enum class ForceMode {
  Force,           // newtons, spread over the next step
  Acceleration,    // metres per second squared over the next step, whatever the mass
  Impulse,         // newton-seconds, at once
  VelocityChange,  // metres per second, at once, whatever the mass
};

// A body moved by physics. The colliders on its object and below it (up to the next Rigidbody)
// make its shape. Kinematic bodies follow their transform; dynamic bodies drive theirs after each
// step, and a dynamic body whose transform code moves is carried there at the next step, keeping
// its velocity. Kinematic bodies at rest sleep, and cost almost nothing.
class Rigidbody : public Component {
 public:
  Rigidbody() = default;
  ~Rigidbody() override;

  float mass() const { return mass_; }
  // Refuses (with a logged error) a mass that is not a positive finite number.
  void SetMass(float mass);
  // Velocity damping per second, as a drag coefficient (0: none).
  float drag() const { return drag_; }
  float angularDrag() const { return angularDrag_; }
  void SetDrag(float drag);
  void SetAngularDrag(float drag);

  bool isKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  std::uint32_t constraints() const { return constraints_; }
  void SetConstraints(std::uint32_t constraints);

  // World-space linear and angular velocity (angular in radians per second). Setting either on a
  // kinematic body has no effect on its motion.
  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& velocity);

  // Where the simulation has the body (equal to the transform after each step).
  glm::vec3 position() const;
  glm::quat rotation() const;

  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct physics_detail::Access;

  physics_detail::BodyRecord* record_ = nullptr;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  std::uint32_t constraints_ = kFreezeNone;
  // Kept here until the body is in a world (and for kinematic bodies).
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};
  // Forces and torques gathered since the last step.
  glm::vec3 force_{0.0f};
  glm::vec3 torque_{0.0f};
};

}  // namespace engine
