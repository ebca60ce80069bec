#pragma once

#include <glm/glm.hpp>

namespace engine {

// The share of the remaining gap to close this frame for a damping time (the time to close 99%
// of a gap): 1 − e^(−ln(100) × dt / damping); 1 (follow at once) when damping is 0 or less.
float DampingFactor(float damping, float dt);

// Moves current towards target with a damping time per axis.
glm::vec3 Damp(const glm::vec3& current, const glm::vec3& target, const glm::vec3& damping,
               float dt);

}  // namespace engine
