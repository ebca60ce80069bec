/*
 * Lets a collider hold a triangle mesh only after checking its indices and positions, so a
 * non-null mesh_ has passed ProblemWith. The constructor and SetMesh share that check, and shape()
 * hands the accepted mesh on.
 */
#include "platform/physics/mesh_collider.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "platform/runtime/log.h"

namespace engine {

namespace {

// Describes the first problem found; an empty string means none. An empty mesh passes, since 0
// divides by 3 and neither loop runs.
std::string ProblemWith(const MeshData& mesh) {
  if (mesh.indices.size() % 3 != 0)
    return fmt::format("{} indices do not make whole triangles", mesh.indices.size());
  for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
    if (mesh.indices[i] >= mesh.positions.size())
      return fmt::format("index {} is {}, but there are {} positions", i, mesh.indices[i],
                         mesh.positions.size());
  }
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const glm::vec3& p = mesh.positions[i];
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
      return fmt::format("position {} is not finite", i);
  }
  return {};
}

}  // namespace

MeshCollider::MeshCollider(std::shared_ptr<const MeshData> mesh) {
  if (!mesh) return;
  if (std::string problem = ProblemWith(*mesh); !problem.empty()) {
    log::Error("new mesh collider: {}; starting without a mesh", problem);
    return;
  }
  mesh_ = std::move(mesh);
}

bool MeshCollider::SetMesh(std::shared_ptr<const MeshData> mesh) {
  if (mesh) {
    if (std::string problem = ProblemWith(*mesh); !problem.empty()) {
      log::Error("mesh collider of '{}': {}; kept the previous mesh", name(), problem);
      return false;
    }
  }
  mesh_ = std::move(mesh);
  // Comes after the assignment, so that a shape() call made from here on gives the new mesh.
  ShapeChanged();
  return true;
}

bool MeshCollider::SetMesh(MeshData mesh) {
  return SetMesh(std::make_shared<const MeshData>(std::move(mesh)));
}

ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Mesh;
  // A borrowed pointer: it keeps nothing alive and holds only while some shared_ptr still owns the
  // mesh.
  s.mesh = mesh_.get();
  return s;
}

}  // namespace engine
