#pragma once

#include <array>
#include <glm/glm.hpp>

#include "platform/render/bounds.h"

namespace engine {

// The six planes around what a camera sees, so that the frame can leave out what lies outside
// before anything of it is sent to the driver.
class ViewFrustum {
 public:
  // The planes of the clip volume of a view-projection matrix (-w..w on every axis).
  explicit ViewFrustum(const glm::mat4& viewProjection);

  // False only when the box lies wholly on the outer side of one of the planes. A box near a
  // corner of the frustum may be kept although it is not seen; it is never left out when seen.
  bool MayContain(const Bounds& box) const;

 private:
  std::array<glm::vec4, 6> planes_{};  // xyz the inward normal, w the offset
};

}  // namespace engine
