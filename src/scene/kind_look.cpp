#include "scene/kind_look.h"

#include <map>
#include <memory>
#include <vector>

#include "collect/obstacle_catalog.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/transform.h"
#include "scene/piece_mesh.h"

namespace scene {

namespace {

// One kind's look: all its parts in one mesh, placed around the body (the collider's centre),
// one submesh and one material per part, so an obstacle draws with a single renderer.
struct KindLook {
  std::shared_ptr<engine::Mesh> mesh;
  std::vector<std::shared_ptr<engine::Material>> materials;
};

KindLook MakeKindLook(const vantrel::ObstacleKind& kind) {
  MeshAssembly assembly;
  KindLook look;
  int submesh = 0;
  for (const vantrel::ObstaclePart& part : kind.parts) {
    assembly.Add(submesh++, part.shape, part.position - kind.colliderCenter, part.rotation);
    auto material = engine::Material::Create(kind.name, part.color);
    material->glossiness = 0.35f;
    look.materials.push_back(std::move(material));
  }
  look.mesh = assembly.Build(kind.name);
  return look;
}

// Made once per kind and run: every object of the kind shares them. Each run keeps its own, so a
// catalog loaded by another run (the content check) never meets a stale look.
struct KindLooks {
  std::map<const vantrel::ObstacleKind*, KindLook> looks;
};

const KindLook& LookOf(engine::Runtime& runtime, const vantrel::ObstacleKind& kind) {
  auto& looks = runtime.State<KindLooks>().looks;
  auto it = looks.find(&kind);
  if (it == looks.end()) it = looks.emplace(&kind, MakeKindLook(kind)).first;
  return it->second;
}

}  // namespace

engine::MeshRenderer& AddKindRenderer(engine::GameObject& go, const vantrel::ObstacleKind& kind) {
  const KindLook& look = LookOf(go.scene().runtime(), kind);
  auto& renderer = go.AddComponent<engine::MeshRenderer>(look.mesh, nullptr);
  renderer.SetSharedMaterials(look.materials);
  return renderer;
}

}  // namespace scene
