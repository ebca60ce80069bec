/*
 * Judges the x and z moves apart, each against its own pair of borders.
 */
#include "collect/hole_movement.h"

namespace vantrel {

glm::vec3 HoleMoveStep(const glm::vec3& position, float half, const glm::vec2& direction,
                       float step, const HoleBorders& borders) {
  const float dx = direction.x * step;
  const float dz = direction.y * step;
  // With half 1, right 6 and x 4.5, a dx of 0.5 reaches exactly 6 and is refused.
  const bool xInside =
      position.x + dx + half < borders.right && position.x + dx - half > borders.left;
  const bool zInside = position.z + dz + half < borders.up && position.z + dz - half > borders.down;
  return {xInside ? dx : 0.0f, 0.0f, zInside ? dz : 0.0f};
}

}  // namespace vantrel
