/*
 * Switches objects on and off, swaps materials and particle colours, snaps points to the
 * navigation mesh and measures hierarchies. The versions that take a span skip null entries and
 * pass the rest to the single-item version, so a change to that one reaches both.
 */
#include "core/object_helpers.h"

#include <vector>

#include "core/list_helpers.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

namespace vantrel {

void ObjectHelpers::Show(engine::GameObject& gameObj) {
  gameObj.SetActive(true);
}

void ObjectHelpers::Hide(engine::GameObject& gameObj) {
  gameObj.SetActive(false);
}

void ObjectHelpers::Show(std::span<engine::GameObject* const> gameObjs) {
  for (engine::GameObject* go : gameObjs) {
    if (go) Show(*go);
  }
}

void ObjectHelpers::Hide(std::span<engine::GameObject* const> gameObjs) {
  for (engine::GameObject* go : gameObjs) {
    if (go) Hide(*go);
  }
}

void ObjectHelpers::ChangeMat(engine::MeshRenderer& renderer, int matIndex,
                              std::shared_ptr<engine::Material> material) {
  // The material objects stay shared; what changes is this renderer's own list, so other renderers
  // that use the replaced material keep it.
  std::vector<std::shared_ptr<engine::Material>> materials = renderer.sharedMaterials();
  renderer.SetSharedMaterials(ListHelpers::With(materials, matIndex, std::move(material)));
}

void ObjectHelpers::ChangeParticlesStartColor(std::span<engine::ParticleSystem* const> systems,
                                              const glm::vec4& color) {
  for (engine::ParticleSystem* system : systems) {
    if (system) ChangeParticleStartColor(system->main(), color);
  }
}

void ObjectHelpers::ChangeParticleStartColor(engine::ParticleMain& main, const glm::vec4& color) {
  main.startColor = color;
}

glm::vec3 ObjectHelpers::DoSamplePos(const glm::vec3& pos, float maxDist,
                                     const engine::Runtime& runtime) {
  const engine::NavMesh* mesh = runtime.GetService<engine::NavMesh>();
  if (!mesh) return pos;
  // A miss returns pos unchanged, so the caller cannot tell from the result whether a walkable
  // point was found.
  return mesh->SamplePosition(pos, maxDist).value_or(pos);
}

engine::Bounds ObjectHelpers::GetBounds(const engine::Component& component, float expand) {
  return GetBounds(component.gameObject(), expand);
}

engine::Bounds ObjectHelpers::GetBounds(const engine::GameObject& root, float expand) {
  // The object and its active descendants, in hierarchy order.
  std::vector<const engine::GameObject*> ordered;
  // A lambda cannot name itself, so it receives itself as an argument in order to recurse. The
  // root is added without an active check, while an inactive child cuts off its whole branch.
  const auto visit = [&](const auto& self, const engine::GameObject& go) -> void {
    ordered.push_back(&go);
    for (const engine::GameObject* child : go.children()) {
      if (child->activeInHierarchy()) self(self, *child);
    }
  };
  visit(visit, root);
  glm::vec3 centre(0.0f);
  for (const engine::GameObject* go : ordered) centre += go->transform().position();
  // The root is in the list, so the divisor is at least 1.
  centre /= static_cast<float>(ordered.size());
  // This point stays part of the box even where nothing is drawn. A bare root at x 0 and a child
  // at x 4 whose mesh spans 3 to 5 start the box at 2 and end with 2 to 5.
  engine::Bounds box(centre, glm::vec3(0.0f));
  for (const engine::GameObject* go : ordered) {
    // Each object adds one shape at most: a collider counts only where there is no mesh renderer,
    // so a larger collider on a drawn object does not widen the box.
    if (const auto* renderer = go->GetComponent<engine::MeshRenderer>()) {
      box.Encapsulate(renderer->bounds());
    } else if (const auto* collider = go->GetComponent<engine::Collider>()) {
      const engine::Aabb solid = collider->bounds();
      box.Encapsulate(engine::Bounds::FromMinMax(solid.min, solid.max));
    }
  }
  box.Expand(expand);
  return box;
}

}  // namespace vantrel
