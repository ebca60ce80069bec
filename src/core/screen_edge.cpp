/*
 * Returns nothing for a point already visible inside the inset frame; otherwise places a marker
 * where the line from the screen's middle meets that frame, with its angle in radians.
 */
#include "core/screen_edge.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

std::optional<EdgeMarkerPlace> PlaceEdgeMarker(const glm::vec2& point, bool behind,
                                               const glm::vec2& screen, float inset) {
  const glm::vec2 middle = 0.5f * screen;
  // Held to at least 1, so an inset wider than half the screen still leaves a frame.
  const glm::vec2 half = glm::max(middle - glm::vec2(inset), glm::vec2(1.0f));
  glm::vec2 towards = point - middle;
  if (behind) towards = -towards;
  const bool inside = !behind && std::abs(towards.x) <= half.x && std::abs(towards.y) <= half.y;
  if (inside) return std::nullopt;
  if (glm::length(towards) < 1e-3f) towards = {0.0f, -1.0f};  // straight behind: down
  // The nearer border wins. On a 1000 by 800 screen with inset 50, half is (450, 350); point
  // (1400, 400) gives towards (900, 0), reach 0.5 and a marker at (950, 400).
  const float reach = std::min(std::abs(towards.x) > 1e-6f ? half.x / std::abs(towards.x) : 1e9f,
                               std::abs(towards.y) > 1e-6f ? half.y / std::abs(towards.y) : 1e9f);
  return EdgeMarkerPlace{middle + towards * reach, std::atan2(towards.y, towards.x)};
}

}  // namespace vantrel
