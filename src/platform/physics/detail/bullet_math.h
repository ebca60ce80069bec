/*
 * Copies values between glm and Bullet component by component, without changing units or axes.
 */
#pragma once

// Conversions between the engine's glm types and Bullet's.

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/aabb.h"

namespace engine::physics_detail {

inline btVector3 ToBt(const glm::vec3& v) {
  return {v.x, v.y, v.z};
}
inline btQuaternion ToBt(const glm::quat& q) {
  // Bullet's constructor takes w last, while glm's takes it first. Mixing them up still compiles
  // but gives a wrong rotation.
  return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBt(const glm::vec3& p, const glm::quat& q) {
  // btTransform takes the rotation before the position, the reverse of this function's parameters.
  return btTransform(ToBt(q), ToBt(p));
}
inline glm::vec3 ToGlm(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline glm::quat ToGlm(const btQuaternion& q) {
  return {q.w(), q.x(), q.y(), q.z()};
}
inline Aabb ToAabb(const btVector3& lo, const btVector3& hi) {
  return {ToGlm(lo), ToGlm(hi)};
}

}  // namespace engine::physics_detail
