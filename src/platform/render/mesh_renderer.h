#pragma once

#include <memory>
#include <vector>

#include "platform/render/bounds.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/runtime/component.h"

namespace engine {

// Draws a mesh at its object's transform; material i draws submesh i (the first material draws
// the whole mesh when it has one submesh).
class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
      : mesh_(std::move(mesh)) {
    if (material) materials_.push_back(std::move(material));
  }

  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

  // The first material (nullptr when there is none).
  std::shared_ptr<Material> sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_[0];
  }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
  }

  bool castShadows = true;
  bool receiveShadows = true;

  // World-space box around the mesh as placed by the transform (zero size at the object's
  // position when there is no mesh).
  Bounds bounds() const;

 private:
  std::shared_ptr<Mesh> mesh_;
  std::vector<std::shared_ptr<Material>> materials_;
};

}  // namespace engine
