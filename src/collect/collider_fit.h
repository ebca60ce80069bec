#pragma once

#include <glm/glm.hpp>

namespace engine {
class Collider;
}

namespace vantrel {

// The smallest hole scale whose opening swallows this collider as it stands in the scene (its
// shape and its transform's scale), by the rule of collect/hole_opening.h.
float HoleScaleToSwallow(const engine::Collider& collider);

// The longer way across the collider's footprint on the ground, as it stands: a unit direction in
// the x-z plane (zero for a round footprint) and half the footprint's length along it.
struct FootprintLength {
  glm::vec2 axis{0.0f};
  float half = 0.0f;
};
FootprintLength LongAxisOf(const engine::Collider& collider);

}  // namespace vantrel
