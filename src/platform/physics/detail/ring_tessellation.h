#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/runtime/mesh_data.h"

namespace engine::physics_detail {

// The cut ground's usual shape, triangulated without the general tessellator: an axis-aligned
// rectangle with one convex hole that lies wholly inside it. A window around the hole is
// filled with small triangles between the hole and the window's edge, the rest of the
// rectangle with eight; bodies at the rim then touch a few small triangles instead of long
// slivers that all meet at the hole. The mesh has the general tessellator's form (upward
// triangles in the x-z plane, clockwise seen from above).
// Returns false, leaving `mesh` alone, when the paths are not of that shape.
bool TessellateRectangleWithConvexHole(const std::vector<glm::vec2>& rectangle,
                                       const std::vector<glm::vec2>& hole, MeshData& mesh);

}  // namespace engine::physics_detail
