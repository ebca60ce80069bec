#pragma once

#include <glm/glm.hpp>
#include <optional>

namespace vantrel {

// Where a marker for a point stands on the screen's edge, and which way it points.
struct EdgeMarkerPlace {
  glm::vec2 at{0.0f};  // screen pixels, inside the screen by the inset
  float angle = 0.0f;  // radians, from the screen's +x towards +y
};

// The marker for a point of the screen (pixels; behind: the point is behind the camera, and its
// projection is mirrored): none while the point is inside the screen less the inset, else on
// the edge less the inset, where the line from the screen's middle to the point meets it.
std::optional<EdgeMarkerPlace> PlaceEdgeMarker(const glm::vec2& point, bool behind,
                                               const glm::vec2& screen, float inset);

}  // namespace vantrel
