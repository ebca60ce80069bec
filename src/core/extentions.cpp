/*
 * Stateless helpers for scene objects, vectors, materials, particles and navigation, plus a
 * bounding box for an object hierarchy. The list versions skip null entries and pass the rest to
 * the single-object versions. ChangeMat edits a copy of the material list through With and then
 * hands it to the renderer. GetBounds first gathers the active objects, then averages their
 * positions, then grows a box around their parts.
 */
#include "core/extentions.h"

#include "platform/navigation/nav_mesh.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

namespace vantrel {

void Extentions::Show(engine::GameObject& gameObj) {
  gameObj.SetActive(true);
}

void Extentions::Hide(engine::GameObject& gameObj) {
  gameObj.SetActive(false);
}

void Extentions::Show(std::span<engine::GameObject* const> gameObjs) {
  for (engine::GameObject* go : gameObjs) {
    if (go) Show(*go);
  }
}

void Extentions::Hide(std::span<engine::GameObject* const> gameObjs) {
  for (engine::GameObject* go : gameObjs) {
    if (go) Hide(*go);
  }
}

// A given 0 counts as given: (1, 2, 3) with only y = 0 becomes (1, 0, 3).
glm::vec3 Extentions::With(const glm::vec3& v, std::optional<float> x, std::optional<float> y,
                           std::optional<float> z) {
  return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}

glm::vec2 Extentions::With(const glm::vec2& v, std::optional<float> x, std::optional<float> y) {
  return {x.value_or(v.x), y.value_or(v.y)};
}

glm::vec3 Extentions::AddAndReturn(const glm::vec3& v, std::optional<float> x,
                                   std::optional<float> y, std::optional<float> z) {
  return v + glm::vec3(x.value_or(0.0f), y.value_or(0.0f), z.value_or(0.0f));
}

glm::vec2 Extentions::AddAndReturn(const glm::vec2& v, std::optional<float> x,
                                   std::optional<float> y) {
  return v + glm::vec2(x.value_or(0.0f), y.value_or(0.0f));
}

void Extentions::Add(glm::vec3& v, std::optional<float> x, std::optional<float> y,
                     std::optional<float> z) {
  v = AddAndReturn(v, x, y, z);
}

std::vector<std::shared_ptr<engine::Material>>& Extentions::With(
    std::vector<std::shared_ptr<engine::Material>>& materials, int index,
    std::shared_ptr<engine::Material> material) {
  // Valid indices run from 0 to size - 1. On any other the same array comes back unchanged, so the
  // caller learns of it only from the log.
  if (index < 0 || index >= static_cast<int>(materials.size())) {
    engine::log::Error("material index {} is outside the {} materials; nothing changed", index,
                       materials.size());
    return materials;
  }
  materials[static_cast<std::size_t>(index)] = std::move(material);
  return materials;
}

void Extentions::ChangeMat(engine::MeshRenderer& renderer, int matIndex,
                           std::shared_ptr<engine::Material> material) {
  std::vector<std::shared_ptr<engine::Material>> materials = renderer.sharedMaterials();
  // With returns a reference to the local copy, which lives until this call is done.
  renderer.SetSharedMaterials(With(materials, matIndex, std::move(material)));
}

void Extentions::ChangeParticlesStartColor(std::span<engine::ParticleSystem* const> systems,
                                           const glm::vec4& color) {
  for (engine::ParticleSystem* system : systems) {
    if (system) ChangeParticleStartColor(system->main(), color);
  }
}

void Extentions::ChangeParticleStartColor(engine::ParticleMain& main, const glm::vec4& color) {
  main.startColor = color;
}

glm::vec3 Extentions::DoSamplePos(const glm::vec3& pos, float maxDist,
                                  const engine::Runtime& runtime) {
  const engine::NavMesh* mesh = runtime.GetService<engine::NavMesh>();
  if (!mesh) return pos;
  // The fallback looks like a hit: a caller cannot tell from the result whether pos was on the
  // mesh.
  return mesh->SamplePosition(pos, maxDist).value_or(pos);
}

}  // namespace vantrel

namespace Utils {

engine::Bounds Extentions::GetBounds(const engine::Component& component, float expand) {
  return GetBounds(component.gameObject(), expand);
}

engine::Bounds Extentions::GetBounds(const engine::GameObject& root, float expand) {
  // The object and its active descendants, in hierarchy order.
  std::vector<const engine::GameObject*> ordered;
  // A lambda cannot name itself, so it receives itself as self. The recursion also needs the
  // written return type.
  const auto visit = [&](const auto& self, const engine::GameObject& go) -> void {
    ordered.push_back(&go);
    for (const engine::GameObject* child : go.children()) {
      // An inactive child cuts off its whole subtree. The root is added without this test, so
      // ordered holds at least one object and the division below is never by zero.
      if (child->activeInHierarchy()) self(self, *child);
    }
  };
  visit(visit, root);
  glm::vec3 centre(0.0f);
  for (const engine::GameObject* go : ordered) centre += go->transform().position();
  centre /= static_cast<float>(ordered.size());
  // Starting from the average keeps that point inside the box: objects at x 0 and 4 start it at x
  // 2, wherever their meshes lie.
  engine::Bounds box(centre, glm::vec3(0.0f));
  for (const engine::GameObject* go : ordered) {
    if (const auto* renderer = go->GetComponent<engine::MeshRenderer>()) {
      box.Encapsulate(renderer->bounds());
    } else if (const auto* collider = go->GetComponent<engine::Collider>()) {
      const engine::Aabb solid = collider->bounds();
      box.Encapsulate(engine::Bounds::FromMinMax(solid.min, solid.max));
    }
  }
  // Comes last, since a margin added to the starting point could be swallowed by the parts
  // encapsulated after it.
  box.Expand(expand);
  return box;
}

}  // namespace Utils
