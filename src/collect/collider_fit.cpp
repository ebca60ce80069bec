/*
 * Measures colliders against the hole on the ground's x-z plane. One function turns a collider's
 * shape and scale into the hole scale it needs; the other finds the direction and half length of a
 * footprint that is longer one way than the other. Both work from the collider's current state and
 * keep nothing between calls.
 */
#include "collect/collider_fit.h"

#include <algorithm>
#include <glm/common.hpp>

#include "collect/hole_opening.h"
#include "platform/physics/collider.h"
#include "platform/runtime/transform.h"

namespace vantrel {

float HoleScaleToSwallow(const engine::Collider& collider) {
  const engine::ColliderShape shape = collider.shape();
  // A mirrored object has a negative scale, which would turn widths negative without the abs.
  const glm::vec3 s = glm::abs(collider.transform().lossyScale());
  const float round = std::max(s.x, s.z);
  switch (shape.kind) {
    case engine::ColliderShape::Kind::Box:
      return HoleScaleToSwallowBox(shape.size.x * s.x, shape.size.z * s.z);
    case engine::ColliderShape::Kind::Sphere:
      // The largest of the three axes counts: radius 0.5 under scale (1, 3, 2) gives a width of 3.
      return HoleScaleToSwallowRound(2.0f * shape.radius * std::max(round, s.y));
    case engine::ColliderShape::Kind::Capsule:
      if (shape.direction == 1) return HoleScaleToSwallowRound(2.0f * shape.radius * round);
      // Lying down: as long as it is, as wide as it is round.
      return HoleScaleToSwallowBox(shape.height * (shape.direction == 0 ? s.x : s.z),
                                   2.0f * shape.radius * round);
    case engine::ColliderShape::Kind::ConvexHull:
    case engine::ColliderShape::Kind::Mesh: {
      // Upright round hulls (cylinders) are as wide as their box.
      const engine::Aabb box = collider.bounds();
      // The box's extents are used as they are; s is not applied here, unlike in the other cases.
      return HoleScaleToSwallowRound(std::max(box.max.x - box.min.x, box.max.z - box.min.z));
    }
  }
  return 0.0f;
}

FootprintLength LongAxisOf(const engine::Collider& collider) {
  const engine::ColliderShape shape = collider.shape();
  const glm::vec3 s = glm::abs(collider.transform().lossyScale());
  glm::vec3 local(0.0f);
  float across = 0.0f, along = 0.0f;
  if (shape.kind == engine::ColliderShape::Kind::Box) {
    across = std::min(shape.size.x * s.x, shape.size.z * s.z);
    along = std::max(shape.size.x * s.x, shape.size.z * s.z);
    local = shape.size.x * s.x >= shape.size.z * s.z ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
  } else if (shape.kind == engine::ColliderShape::Kind::Capsule && shape.direction != 1) {
    across = 2.0f * shape.radius * std::max(s.x, s.z);
    along = shape.height * (shape.direction == 0 ? s.x : s.z);
    local = shape.direction == 0 ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
  }
  // Shapes that set no lengths above leave both at 0 and return here, as does a square box.
  if (!(along > across)) return {};
  const glm::vec3 world = collider.transform().TransformDirection(local);
  const glm::vec2 flat(world.x, world.z);
  const float length = glm::length(flat);
  if (length < 1e-4f) return {};  // standing on end: round enough
  return {flat / length, 0.5f * along};
}

}  // namespace vantrel
