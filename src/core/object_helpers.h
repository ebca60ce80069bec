#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <span>

namespace engine {
class Component;
class GameObject;
class Runtime;
class Material;
class MeshRenderer;
class ParticleSystem;
struct Bounds;
struct ParticleMain;
}  // namespace engine

namespace vantrel {

// Small operations on scene objects that the whole game shares: showing and hiding, materials
// and particle colours, the bounds of a hierarchy and where the navigation mesh lets one stand.
class ObjectHelpers {
 public:
  static void Show(engine::GameObject& gameObj);
  static void Hide(engine::GameObject& gameObj);
  // Each element in order; empty entries are skipped.
  static void Show(std::span<engine::GameObject* const> gameObjs);
  static void Hide(std::span<engine::GameObject* const> gameObjs);

  // Replaces entry matIndex of a copy of the renderer's shared materials and assigns it back.
  static void ChangeMat(engine::MeshRenderer& renderer, int matIndex,
                        std::shared_ptr<engine::Material> material);
  // Sets the constant start colour of each system's main settings, in order.
  static void ChangeParticlesStartColor(std::span<engine::ParticleSystem* const> systems,
                                        const glm::vec4& color);
  static void ChangeParticleStartColor(engine::ParticleMain& main, const glm::vec4& color);

  // The nearest walkable point within maxDist of pos, over every area of the run's navigation
  // mesh; pos itself when there is none (or the run has no mesh at all).
  static glm::vec3 DoSamplePos(const glm::vec3& pos, float maxDist, const engine::Runtime& runtime);

  // A box around the visible and solid parts of the component's hierarchy: it starts as a point
  // at the average position of the object and its active descendants and grows by each one's
  // mesh renderer (or, without one, its collider); the size then grows by expand on every axis.
  static engine::Bounds GetBounds(const engine::Component& component, float expand = 0.0f);
  // The same for an object (a transform is not a component in this engine).
  static engine::Bounds GetBounds(const engine::GameObject& object, float expand = 0.0f);
};

}  // namespace vantrel
