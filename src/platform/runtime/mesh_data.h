#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// A triangle mesh as plain data, shared by whoever makes meshes (primitives, the polygon
// tessellator) and whoever uses them (renderer, mesh colliders). Triangles are index triples,
// wound clockwise when seen from the side the normal points to (left-handed world).
struct MeshData {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;  // empty, or one per position
  std::vector<glm::vec2> uvs;      // empty, or one per position
  std::vector<std::uint32_t> indices;

  std::size_t triangleCount() const { return indices.size() / 3; }
  bool empty() const { return indices.empty(); }
};

}  // namespace engine
