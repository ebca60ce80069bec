/*
 * Turns boxes, spheres, cylinders and capsules into vertex data and merges many of them into one
 * mesh. Add takes a shape's mesh from a per-assembly cache, filled through PartMesh, and appends
 * it, turned and then moved, to the list of its submesh. Build joins those lists in order and
 * records the index range of each. It leaves the assembly unchanged, so more can be added and
 * another mesh built.
 */
#include "scene/piece_mesh.h"

#include <algorithm>

#include "platform/render/primitives.h"
#include "platform/runtime/transform.h"

namespace scene {

using vantrel::ObstacleShape;

engine::MeshData PartMesh(const vantrel::ObstacleShapeSize& s) {
  engine::MeshData mesh;
  glm::vec3 stretch(1.0f);
  switch (s.shape) {
    case ObstacleShape::Box:
      return engine::MakeBox(s.size);
    case ObstacleShape::Sphere:
      mesh = engine::MakeSphere(0.5f, 20, 10);
      stretch = s.size;
      break;
    case ObstacleShape::Cylinder:
      mesh = engine::MakeCylinder(0.5f, 1.0f, 20);
      stretch = s.size;
      break;
    case ObstacleShape::Capsule:
      // Built at its size: stretching would flatten its ends.
      mesh = engine::MakeCapsule(0.5f * s.size.x, s.size.y, 16, 6);
      // The width sets the radius, so only the depth is stretched: size (0.4, 1, 0.6) gives a
      // radius of 0.2 and a z stretch of 1.5.
      stretch = {1.0f, 1.0f, s.size.z / s.size.x};
      break;
  }
  for (glm::vec3& p : mesh.positions) p *= stretch;
  // Normals take the inverse of the stretch, or they would no longer stand square to the stretched
  // surface.
  for (glm::vec3& n : mesh.normals) n = glm::normalize(n / stretch);
  return mesh;
}

namespace {

// Room for `more` elements, growing by doubling like push_back but in one step.
template <class T>
void MakeRoom(std::vector<T>& v, std::size_t more) {
  // Reserving just the need would reallocate on nearly every Add: at size 90 and capacity 100, 24
  // more reserve 200, not 114.
  if (v.size() + more > v.capacity()) v.reserve(std::max(v.size() + more, 2 * v.capacity()));
}

}  // namespace

const engine::MeshData& MeshAssembly::ShapeMesh(const vantrel::ObstacleShapeSize& shape) {
  for (const auto& [made, mesh] : shapes_) {
    if (made.shape == shape.shape && made.size == shape.size) return mesh;
  }
  // May move the cached meshes, so the returned reference holds only until the next new shape is
  // added.
  return shapes_.emplace_back(shape, PartMesh(shape)).second;
}

void MeshAssembly::Add(int submesh, const vantrel::ObstacleShapeSize& shape,
                       const glm::vec3& position, const glm::vec3& rotation) {
  if (submesh < 0) return;
  if (static_cast<std::size_t>(submesh) >= parts_.size()) parts_.resize(submesh + 1);
  engine::MeshData& into = parts_[static_cast<std::size_t>(submesh)];
  const engine::MeshData& mesh = ShapeMesh(shape);
  MakeRoom(into.positions, mesh.positions.size());
  MakeRoom(into.normals, mesh.normals.size());
  MakeRoom(into.indices, mesh.indices.size());
  const glm::quat turn = engine::Transform::EulerToQuat(rotation);
  // Taken before the vertices go in: the shape's indices count from 0 and must be shifted past
  // those already there.
  const auto first = static_cast<std::uint32_t>(into.positions.size());
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    into.positions.push_back(position + turn * mesh.positions[i]);
    into.normals.push_back(turn * mesh.normals[i]);
  }
  for (std::uint32_t index : mesh.indices) into.indices.push_back(first + index);
}

std::shared_ptr<engine::Mesh> MeshAssembly::Build(std::string name) const {
  engine::MeshData all;
  std::size_t vertices = 0, indices = 0;
  for (const engine::MeshData& part : parts_) {
    vertices += part.positions.size();
    indices += part.indices.size();
  }
  all.positions.reserve(vertices);
  all.normals.reserve(vertices);
  all.indices.reserve(indices);
  std::vector<engine::Mesh::Submesh> submeshes;
  for (const engine::MeshData& part : parts_) {
    const auto first = static_cast<std::uint32_t>(all.positions.size());
    submeshes.push_back({static_cast<std::uint32_t>(all.indices.size()),
                         static_cast<std::uint32_t>(part.indices.size())});
    all.positions.insert(all.positions.end(), part.positions.begin(), part.positions.end());
    all.normals.insert(all.normals.end(), part.normals.begin(), part.normals.end());
    for (std::uint32_t index : part.indices) all.indices.push_back(first + index);
  }
  auto mesh = engine::Mesh::Create(std::move(all), std::move(name));
  mesh->SetSubmeshes(std::move(submeshes));
  return mesh;
}

}  // namespace scene
