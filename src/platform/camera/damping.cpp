/*
 * Turns damping times into per-axis steps that don't depend on the frame rate.
 */
#include "platform/camera/damping.h"

#include <cmath>

namespace engine {

float DampingFactor(float damping, float dt) {
  if (damping <= 0.0f) return 1.0f;
  if (dt <= 0.0f) return 0.0f;
  // With damping 1, a dt of 0.5 closes 90%; two such steps leave 1%.
  return 1.0f - std::exp(-std::log(100.0f) * dt / damping);
}

glm::vec3 Damp(const glm::vec3& current, const glm::vec3& target, const glm::vec3& damping,
               float dt) {
  glm::vec3 out;
  for (int axis = 0; axis < 3; ++axis) {
    out[axis] = current[axis] + (target[axis] - current[axis]) * DampingFactor(damping[axis], dt);
  }
  return out;
}

}  // namespace engine
