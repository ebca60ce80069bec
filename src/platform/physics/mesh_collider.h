#pragma once

#include <memory>

#include "platform/physics/collider.h"
#include "platform/runtime/mesh_data.h"

namespace engine {

// A triangle mesh, for static and kinematic geometry (a dynamic body needs convex colliders).
// The mesh can be replaced at run time, for example every physics step: the swap drops the old
// contacts and wakes the sleeping bodies around the part of the mesh that changed.
class MeshCollider : public Collider {
 public:
  MeshCollider() = default;
  explicit MeshCollider(std::shared_ptr<const MeshData> mesh);

  const std::shared_ptr<const MeshData>& mesh() const { return mesh_; }
  // Replaces the mesh (nullptr or an empty mesh: no collision). A mesh with an index out of range,
  // an incomplete triangle or a non-finite position is refused with a logged error; the previous
  // mesh then stays.
  bool SetMesh(std::shared_ptr<const MeshData> mesh);
  bool SetMesh(MeshData mesh);
  ColliderShape shape() const override;

 private:
  std::shared_ptr<const MeshData> mesh_;
};

}  // namespace engine
