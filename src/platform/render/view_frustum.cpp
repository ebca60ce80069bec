#include "platform/render/view_frustum.h"

namespace engine {

ViewFrustum::ViewFrustum(const glm::mat4& viewProjection) {
  // A point is inside where -w <= x, y, z <= w of its clip position: each bound, taken from the
  // matrix's rows, is a plane in world space.
  const glm::mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    planes_[static_cast<std::size_t>(axis * 2)] = rows[3] + rows[axis];
    planes_[static_cast<std::size_t>(axis * 2 + 1)] = rows[3] - rows[axis];
  }
}

bool ViewFrustum::MayContain(const Bounds& box) const {
  for (const glm::vec4& plane : planes_) {
    const glm::vec3 normal(plane);
    // The signed distance, times the normal's length, of the box's corner farthest inside.
    const float reach =
        glm::dot(normal, box.center) + plane.w + glm::dot(glm::abs(normal), box.extents);
    if (reach < 0.0f) return false;
  }
  return true;
}

}  // namespace engine
