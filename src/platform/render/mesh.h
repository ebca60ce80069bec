#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/bounds.h"
#include "platform/runtime/mesh_data.h"

namespace engine {

// A drawable mesh: plain mesh data (normals filled in when missing), its local bounds and the
// index ranges drawn with each material of a renderer. Shared between renderers.
class Mesh {
 public:
  struct Submesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  static std::shared_ptr<Mesh> Create(MeshData data, std::string name = "Mesh");

  const std::string& name() const { return name_; }
  const MeshData& data() const { return data_; }
  // Replaces the geometry (one submesh over everything); renderers pick the change up.
  void SetData(MeshData data);
  // Splits the indices into ranges, one per material. Ranges outside the indices are dropped.
  void SetSubmeshes(std::vector<Submesh> submeshes);
  const std::vector<Submesh>& submeshes() const { return submeshes_; }
  const Bounds& bounds() const { return bounds_; }
  int version() const { return version_; }

  std::shared_ptr<void>& gpu() const { return gpu_; }

 private:
  Mesh() = default;

  std::string name_;
  MeshData data_;
  std::vector<Submesh> submeshes_;
  Bounds bounds_;
  int version_ = 0;
  mutable std::shared_ptr<void> gpu_;
};

// Smooth normals from the triangles (area-weighted), for meshes that come without them.
void ComputeNormals(MeshData& data);

}  // namespace engine
