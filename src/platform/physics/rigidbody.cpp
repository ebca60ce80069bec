/*
 * Keeps a body's settings and passes them on to the physics world. record_ links the two: OnEnable
 * asks the world of this runtime to register the body, and OnDisable and the destructor take it
 * out again. Setters write the member first and then notify the world if there is a record, so
 * settings made earlier wait in the members. Once record_->built is set, velocities, position and
 * rotation are read from the Bullet body instead of the members or the transform.
 */
#include "platform/physics/rigidbody.h"

#include <cmath>

#include "platform/physics/detail/bullet_math.h"
#include "platform/physics/detail/world_impl.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"

namespace engine {

using physics_detail::ToBt;
using physics_detail::ToGlm;
using physics_detail::WorldImpl;

namespace {

bool Finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

Rigidbody::~Rigidbody() {
  if (record_) record_->world->Unregister(*this);
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Of(runtime())) world->impl().Register(*this);
}

void Rigidbody::OnDisable() {
  if (record_) record_->world->Unregister(*this);
}

void Rigidbody::SetMass(float mass) {
  // Written as a negated comparison so that NaN is refused too; isfinite stops infinity. Zero must
  // not get in, because AddForce divides by mass_.
  if (!(mass > 0.0f) || !std::isfinite(mass)) {
    log::Error("rigidbody of '{}': mass {} is not a positive number; kept {}", name(), mass, mass_);
    return;
  }
  mass_ = mass;
  if (record_) record_->world->BodySettingsChanged(*this);
}

void Rigidbody::SetDrag(float drag) {
  if (!(drag >= 0.0f) || !std::isfinite(drag)) {
    log::Error("rigidbody of '{}': drag {} is not a number of at least 0; kept {}", name(), drag,
               drag_);
    return;
  }
  drag_ = drag;
  if (record_) record_->world->BodySettingsChanged(*this);
}

void Rigidbody::SetAngularDrag(float drag) {
  if (!(drag >= 0.0f) || !std::isfinite(drag)) {
    log::Error("rigidbody of '{}': angular drag {} is not a number of at least 0; kept {}", name(),
               drag, angularDrag_);
    return;
  }
  angularDrag_ = drag;
  if (record_) record_->world->BodySettingsChanged(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  if (record_) record_->world->KinematicChanged(*this);
}

void Rigidbody::SetUseGravity(bool use) {
  if (useGravity_ == use) return;
  useGravity_ = use;
  if (record_) record_->world->BodySettingsChanged(*this);
}

void Rigidbody::SetConstraints(std::uint32_t constraints) {
  // Drops bits outside the six freeze flags: 71 (64 + 7) is stored as 7, which is kFreezePosition.
  constraints_ = constraints & kFreezeAll;
  if (record_) record_->world->BodySettingsChanged(*this);
}

glm::vec3 Rigidbody::velocity() const {
  if (record_ && record_->built) return ToGlm(record_->body->getLinearVelocity());
  return velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
  if (!Finite(velocity)) {
    log::Error("rigidbody of '{}': velocity is not finite; ignored", name());
    return;
  }
  // Stored even without a built body, so velocity() can answer and later impulses add to it.
  velocity_ = velocity;
  if (!WorldImpl::IsBuiltDynamic(record_)) return;
  record_->body->setLinearVelocity(ToBt(velocity));
  // Bullet does not move a sleeping body, so it has to be woken for the new velocity to show.
  record_->body->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
  if (record_ && record_->built) return ToGlm(record_->body->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
  if (!Finite(velocity)) {
    log::Error("rigidbody of '{}': angular velocity is not finite; ignored", name());
    return;
  }
  angularVelocity_ = velocity;
  if (!WorldImpl::IsBuiltDynamic(record_)) return;
  record_->body->setAngularVelocity(ToBt(velocity));
  record_->body->activate(true);
}

glm::vec3 Rigidbody::position() const {
  if (record_ && record_->built) return ToGlm(record_->body->getWorldTransform().getOrigin());
  return transform().position();
}

glm::quat Rigidbody::rotation() const {
  if (record_ && record_->built) return ToGlm(record_->body->getWorldTransform().getRotation());
  return transform().rotation();
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (isKinematic_) return;  // nothing pushes a kinematic body
  if (!Finite(force)) {
    log::Error("rigidbody of '{}': force is not finite; ignored", name());
    return;
  }
  switch (mode) {
    case ForceMode::Force:
      force_ += force;
      break;
    case ForceMode::Acceleration:
      // With mass 2, an acceleration of (0, 3, 0) adds a force of (0, 6, 0); dividing by the mass
      // gives the acceleration back.
      force_ += force * mass_;
      break;
    case ForceMode::Impulse:
      // An impulse of (4, 0, 0) on mass 2 adds 2 m/s along x at once. Going through SetVelocity
      // also checks the sum, wakes a sleeping body and works before one is built.
      SetVelocity(velocity() + force / mass_);
      break;
    case ForceMode::VelocityChange:
      SetVelocity(velocity() + force);
      break;
  }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  if (isKinematic_) return;
  if (!Finite(torque)) {
    log::Error("rigidbody of '{}': torque is not finite; ignored", name());
    return;
  }
  switch (mode) {
    case ForceMode::Force:
    case ForceMode::Acceleration:
      torque_ += torque;
      break;
    case ForceMode::Impulse:
      if (WorldImpl::IsBuiltDynamic(record_)) {
        // The Bullet body holds the inertia needed to turn this into a change of angular velocity.
        // applyTorqueImpulse does not wake it, so activate follows.
        record_->body->applyTorqueImpulse(ToBt(torque));
        record_->body->activate(true);
      }
      break;
    case ForceMode::VelocityChange:
      SetAngularVelocity(angularVelocity() + torque);
      break;
  }
}

bool Rigidbody::IsSleeping() const {
  // A body not yet built counts as awake.
  return record_ && record_->built && !record_->body->isActive();
}

void Rigidbody::Sleep() {
  if (record_ && record_->built) record_->world->SleepBody(*record_);
}

void Rigidbody::WakeUp() {
  if (record_ && record_->built) record_->world->WakeBody(*record_, false);
}

}  // namespace engine
