#pragma once

#include <memory>

#include "platform/render/mesh.h"

namespace engine {

// Generated shapes, centred on the origin, with normals and uvs.
MeshData MakeBox(const glm::vec3& size = glm::vec3(1.0f));
MeshData MakeSphere(float radius = 0.5f, int segments = 32, int rings = 16);
// Upright along y.
MeshData MakeCylinder(float radius = 0.5f, float height = 2.0f, int segments = 32);
// Upright along y; height includes the two half-sphere ends.
MeshData MakeCapsule(float radius = 0.5f, float height = 2.0f, int segments = 32, int rings = 8);
// In the x-z plane facing up (+y), subdivided cells per side.
MeshData MakePlane(const glm::vec2& size = glm::vec2(10.0f), int cells = 1);

enum class PrimitiveType { Box, Sphere, Cylinder, Capsule, Plane };
// One shared mesh per kind with the default sizes above (box 1, sphere and capsule diameter 1,
// cylinder and capsule height 2, plane 10 x 10).
std::shared_ptr<Mesh> PrimitiveMesh(PrimitiveType type);

}  // namespace engine
