#pragma once

#include <glm/glm.hpp>

namespace engine::physics_detail {

// Whether a triangle and an axis-aligned box meet (touching counts), by the separating axes:
// the box's three, the triangle's normal and the nine crossings of their edges. Cheap next to
// the contact search it spares for triangles that only share a bounding box with a body.
bool TriangleTouchesBox(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                        const glm::vec3& boxMin, const glm::vec3& boxMax);

}  // namespace engine::physics_detail
