/*
 * Projects the triangle and the box onto candidate axes and answers false at the first gap. Points
 * are taken relative to the box's centre, so the box spans -reach to +reach on an axis.
 */
#include "platform/physics/detail/triangle_box.h"

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {

namespace {

// Whether the triangle's points (relative to the box's centre) and the box, of half size
// `half`, are apart along `axis`.
bool ApartAlong(const glm::vec3& axis, const glm::vec3& p0, const glm::vec3& p1,
                const glm::vec3& p2, const glm::vec3& half) {
  const float d0 = glm::dot(axis, p0), d1 = glm::dot(axis, p1), d2 = glm::dot(axis, p2);
  // Scales with the axis' length just as the dots do, so the axis needs no normalising: half (1,
  // 2, 3) and axis (0, 3, -1) give 9.
  const float reach = glm::dot(half, glm::abs(axis));
  return std::min({d0, d1, d2}) > reach || std::max({d0, d1, d2}) < -reach;
}

}  // namespace

bool TriangleTouchesBox(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                        const glm::vec3& boxMin, const glm::vec3& boxMax) {
  const glm::vec3 centre = 0.5f * (boxMin + boxMax), half = 0.5f * (boxMax - boxMin);
  const glm::vec3 p0 = a - centre, p1 = b - centre, p2 = c - centre;
  for (int i = 0; i < 3; ++i) {
    if (std::min({p0[i], p1[i], p2[i]}) > half[i] || std::max({p0[i], p1[i], p2[i]}) < -half[i])
      return false;
  }
  const glm::vec3 edges[3] = {p1 - p0, p2 - p1, p0 - p2};
  if (ApartAlong(glm::cross(edges[0], edges[1]), p0, p1, p2, half)) return false;
  for (const glm::vec3& edge : edges) {
    for (int i = 0; i < 3; ++i) {
      glm::vec3 boxAxis(0.0f);
      boxAxis[i] = 1.0f;
      // An edge parallel to the box axis gives a zero vector; ApartAlong then compares 0 with 0
      // and reports no gap.
      if (ApartAlong(glm::cross(boxAxis, edge), p0, p1, p2, half)) return false;
    }
  }
  return true;
}

}  // namespace engine::physics_detail
