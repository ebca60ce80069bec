#include "scene/kind_look.h"

#include <map>
#include <memory>
#include <vector>

#include "collect/obstacle_catalog.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/transform.h"

namespace scene {

namespace {

using VANTREL::ObstacleShape;

// A part's primitive at the part's size, in the part's own frame.
engine::MeshData PartMesh(const VANTREL::ObstacleShapeSize& s) {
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
      stretch = {1.0f, 1.0f, s.size.z / s.size.x};
      break;
  }
  for (glm::vec3& p : mesh.positions) p *= stretch;
  for (glm::vec3& n : mesh.normals) n = glm::normalize(n / stretch);
  return mesh;
}

// One kind's look: all its parts in one mesh, placed around the body (the collider's centre),
// one submesh and one material per part, so an obstacle draws with a single renderer.
struct KindLook {
  std::shared_ptr<engine::Mesh> mesh;
  std::vector<std::shared_ptr<engine::Material>> materials;
};

KindLook MakeKindLook(const VANTREL::ObstacleKind& kind) {
  engine::MeshData all;
  std::vector<engine::Mesh::Submesh> submeshes;
  KindLook look;
  for (const VANTREL::ObstaclePart& part : kind.parts) {
    const engine::MeshData mesh = PartMesh(part.shape);
    const glm::quat turn = engine::Transform::EulerToQuat(part.rotation);
    const glm::vec3 offset = part.position - kind.colliderCenter;
    const auto first = static_cast<std::uint32_t>(all.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
      all.positions.push_back(offset + turn * mesh.positions[i]);
      all.normals.push_back(turn * mesh.normals[i]);
    }
    submeshes.push_back({static_cast<std::uint32_t>(all.indices.size()),
                         static_cast<std::uint32_t>(mesh.indices.size())});
    for (std::uint32_t index : mesh.indices) all.indices.push_back(first + index);
    auto material = engine::Material::Create(kind.name, part.color);
    material->glossiness = 0.35f;
    look.materials.push_back(std::move(material));
  }
  look.mesh = engine::Mesh::Create(std::move(all), kind.name);
  look.mesh->SetSubmeshes(std::move(submeshes));
  return look;
}

// Made once per kind and run: every object of the kind shares them. Each run keeps its own, so a
// catalog loaded by another run (the content check) never meets a stale look.
struct KindLooks {
  std::map<const VANTREL::ObstacleKind*, KindLook> looks;
};

const KindLook& LookOf(engine::Runtime& runtime, const VANTREL::ObstacleKind& kind) {
  auto& looks = runtime.State<KindLooks>().looks;
  auto it = looks.find(&kind);
  if (it == looks.end()) it = looks.emplace(&kind, MakeKindLook(kind)).first;
  return it->second;
}

}  // namespace

engine::MeshRenderer& AddKindRenderer(engine::GameObject& go, const VANTREL::ObstacleKind& kind) {
  const KindLook& look = LookOf(go.scene().runtime(), kind);
  auto& renderer = go.AddComponent<engine::MeshRenderer>(look.mesh, nullptr);
  renderer.SetSharedMaterials(look.materials);
  return renderer;
}

}  // namespace scene
