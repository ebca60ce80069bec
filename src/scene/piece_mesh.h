#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "collect/obstacle_catalog.h"
#include "platform/render/mesh.h"

namespace scene {

// A primitive at a part's size, in the part's own frame: a box's size; a sphere's, cylinder's
// or capsule's diameters and height (y up). Stretched shapes keep their normals right.
engine::MeshData PartMesh(const vantrel::ObstacleShapeSize& shape);

// Many primitives in one mesh, each placed and turned, gathered into submeshes so that one
// renderer draws them all with one material per submesh.
class MeshAssembly {
 public:
  // Adds a primitive to submesh `submesh` (submeshes are numbered from 0 and made on demand).
  void Add(int submesh, const vantrel::ObstacleShapeSize& shape, const glm::vec3& position,
           const glm::vec3& rotation = glm::vec3(0.0f));
  int submeshCount() const { return static_cast<int>(parts_.size()); }
  bool empty() const { return parts_.empty(); }
  // The mesh, its submeshes in number order (empty ones kept, so materials line up).
  std::shared_ptr<engine::Mesh> Build(std::string name) const;

 private:
  const engine::MeshData& ShapeMesh(const vantrel::ObstacleShapeSize& shape);

  std::vector<engine::MeshData> parts_;
  // Each shape is made once per assembly: a track repeats a few props hundreds of times.
  std::vector<std::pair<vantrel::ObstacleShapeSize, engine::MeshData>> shapes_;
};

}  // namespace scene
