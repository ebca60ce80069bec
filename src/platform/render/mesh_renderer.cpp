/*
 * Swaps the first material and works out the world-space box.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/runtime/transform.h"

namespace engine {

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  // An empty list has no slot 0 to assign to, so the material is appended instead.
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
  } else {
    materials_[0] = std::move(material);
  }
}

Bounds MeshRenderer::bounds() const {
  const Transform& t = transform();
  if (!mesh_ || mesh_->data().positions.empty()) return Bounds(t.position(), glm::vec3(0.0f));
  return mesh_->bounds().Transformed(t.localToWorldMatrix());
}

}  // namespace engine
