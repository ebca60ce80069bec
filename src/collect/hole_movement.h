#pragma once

#include <glm/glm.hpp>

namespace vantrel {

// The four limits of the hole's rim: world x of the left and right border markers, world z of
// the near (down) and far (up) ones.
struct HoleBorders {
  float left = 0.0f;
  float right = 0.0f;
  float down = 0.0f;
  float up = 0.0f;
};

// One movement step of the hole at `position` with rim half-size `half`, steered by `direction`
// (length at most 1) for `step` world units. Each axis keeps its move only while the rim stays
// strictly inside that axis's borders; otherwise that axis does not move at all, so the hole
// slides along a border and stops short of it by less than one step.
glm::vec3 HoleMoveStep(const glm::vec3& position, float half, const glm::vec2& direction,
                       float step, const HoleBorders& borders);

}  // namespace vantrel
