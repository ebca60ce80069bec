#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/physics/polygon_tessellator.h"
#include "platform/runtime/component.h"

namespace engine {

// A 2D outline made of several closed paths, used as a geometry tool: it takes no part in the
// simulation. Its plane is the object's local x-y plane, so a path point (x, y) stands at
// transform().TransformPoint({x, y, 0}); MakeMesh lays the placed shape into the world's x-z
// plane (plane y becomes world z).
class PolygonCollider2D : public Component {
 public:
  PolygonCollider2D() = default;
  explicit PolygonCollider2D(PolygonPaths paths) : paths_(std::move(paths)) {}

  int pathCount() const { return static_cast<int>(paths_.size()); }
  // Growing adds empty paths; shrinking drops the last ones.
  void SetPathCount(int count);
  // An empty path for an index out of range.
  const std::vector<glm::vec2>& GetPath(int index) const;
  // Logs an error and changes nothing for an index out of range.
  void SetPath(int index, std::vector<glm::vec2> points);
  const PolygonPaths& paths() const { return paths_; }

  // Path index mapped through this object's transform, as plane points.
  std::vector<glm::vec2> PlacedPath(int index) const;
  // The shape through the transform, filled with the odd rule (see TessellatePolygon). A problem
  // with the paths is logged once for each new message, naming the object.
  MeshData MakeMesh();
  // The problem found by the last MakeMesh (empty when there was none).
  const std::string& lastError() const { return lastError_; }

 private:
  PolygonPaths paths_;
  std::string lastError_;
};

}  // namespace engine
