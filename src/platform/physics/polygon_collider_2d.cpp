/*
 * Stores closed 2D paths and turns them into a mesh: MakeMesh sends each path through PlacedPath,
 * hands the results to TessellatePolygon and remembers the error text for its next call.
 */
#include "platform/physics/polygon_collider_2d.h"

#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"

namespace engine {

void PolygonCollider2D::SetPathCount(int count) {
  paths_.resize(static_cast<std::size_t>(std::max(count, 0)));
}

const std::vector<glm::vec2>& PolygonCollider2D::GetPath(int index) const {
  static const std::vector<glm::vec2> kNone;
  if (index < 0 || index >= pathCount()) return kNone;
  return paths_[static_cast<std::size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<glm::vec2> points) {
  if (index < 0 || index >= pathCount()) {
    log::Error("polygon of '{}': path {} is outside 0..{}", name(), index, pathCount() - 1);
    return;
  }
  paths_[static_cast<std::size_t>(index)] = std::move(points);
}

std::vector<glm::vec2> PolygonCollider2D::PlacedPath(int index) const {
  const glm::mat4 m = transform().localToWorldMatrix();
  std::vector<glm::vec2> out;
  const auto& path = GetPath(index);
  out.reserve(path.size());
  for (const glm::vec2& p : path) {
    // w = 1 lets the translation apply; the world z is then dropped, so (1, 2) moved by (10, 0, 5)
    // becomes (11, 2).
    const glm::vec4 w = m * glm::vec4(p.x, p.y, 0.0f, 1.0f);
    out.emplace_back(w.x, w.y);
  }
  return out;
}

MeshData PolygonCollider2D::MakeMesh() {
  PolygonPaths placed;
  placed.reserve(paths_.size());
  for (int i = 0; i < pathCount(); ++i) placed.push_back(PlacedPath(i));
  TessellationResult result = TessellatePolygon(placed);
  if (!result.ok() && result.error != lastError_)
    log::Warning("polygon of '{}': {}", name(), result.error);
  // Stored after the comparison, and also when empty, so a problem that returns after a good call
  // is logged again.
  lastError_ = std::move(result.error);
  return std::move(result.mesh);
}

}  // namespace engine
