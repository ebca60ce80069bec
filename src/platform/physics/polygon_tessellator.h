#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/runtime/mesh_data.h"

namespace engine {

// Closed 2D paths (the last point joins the first), in the plane's own coordinates.
using PolygonPaths = std::vector<std::vector<glm::vec2>>;

struct TessellationResult {
  // Upward-facing triangles in the x-z plane: the 2D point (x, y) becomes (x, 0, y), normals
  // (0, 1, 0), clockwise seen from above. Empty when nothing could be filled.
  MeshData mesh;
  // Empty, or what was wrong with the input. Paths with fewer than 3 points enclose nothing and
  // are left out (the rest is still filled); a point that is not finite spoils the whole shape.
  std::string error;

  bool ok() const { return error.empty(); }
};

// Fills the paths with the odd winding rule: a point is inside when a ray from it crosses the
// paths an odd number of times. A second path inside the first cuts a hole; where a hole crosses
// the outline, its outside part becomes filled; a self-crossing path fills its odd regions.
TessellationResult TessellatePolygon(const PolygonPaths& paths);

}  // namespace engine
