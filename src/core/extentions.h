#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/helper.h"
#include "platform/runtime/log.h"

namespace engine {
class Component;
class GameObject;
class Random;
class Runtime;
class Material;
class MeshRenderer;
class ParticleSystem;
struct Bounds;
struct ParticleMain;
}  // namespace engine

namespace vantrel {

// Small operations on scene objects, vectors and lists that the whole game shares.
class Extentions {
 public:
  static void Show(engine::GameObject& gameObj);
  static void Hide(engine::GameObject& gameObj);
  // Each element in order; empty entries are skipped.
  static void Show(std::span<engine::GameObject* const> gameObjs);
  static void Hide(std::span<engine::GameObject* const> gameObjs);

  // A copy in which each given component replaces that component.
  static glm::vec3 With(const glm::vec3& v, std::optional<float> x = std::nullopt,
                        std::optional<float> y = std::nullopt,
                        std::optional<float> z = std::nullopt);
  static glm::vec2 With(const glm::vec2& v, std::optional<float> x = std::nullopt,
                        std::optional<float> y = std::nullopt);

  // Stores material at index in the same array and returns that array.
  static std::vector<std::shared_ptr<engine::Material>>& With(
      std::vector<std::shared_ptr<engine::Material>>& materials, int index,
      std::shared_ptr<engine::Material> material);
  // Replaces entry matIndex of a copy of the renderer's shared materials and assigns it back.
  static void ChangeMat(engine::MeshRenderer& renderer, int matIndex,
                        std::shared_ptr<engine::Material> material);
  // Sets the constant start colour of each system's main settings, in order.
  static void ChangeParticlesStartColor(std::span<engine::ParticleSystem* const> systems,
                                        const glm::vec4& color);
  static void ChangeParticleStartColor(engine::ParticleMain& main, const glm::vec4& color);

  static glm::vec3 AddAndReturn(const glm::vec3& v, const glm::vec3& aditional) {
    return v + aditional;
  }
  // The vector plus (x, y, z), an absent component counting as 0.
  static glm::vec3 AddAndReturn(const glm::vec3& v, std::optional<float> x,
                                std::optional<float> y = std::nullopt,
                                std::optional<float> z = std::nullopt);
  static glm::vec2 AddAndReturn(const glm::vec2& v, std::optional<float> x,
                                std::optional<float> y = std::nullopt);
  // Adds (x, y, z), absent as 0, in place.
  static void Add(glm::vec3& v, std::optional<float> x, std::optional<float> y = std::nullopt,
                  std::optional<float> z = std::nullopt);

  // Swaps each position with a random one of the whole list (not Fisher-Yates: callers only
  // need a mixed order). A list of fewer than two draws no random number.
  template <class T>
  static void Shuffle(std::vector<T>& list, engine::Random& random) {
    const int count = static_cast<int>(list.size());
    if (count < 2) return;
    for (int index = 0; index < count; ++index) {
      const int j = Helper::RandomInt(random, 0, count);
      using std::swap;
      swap(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(index)]);
    }
  }

  // A uniformly chosen element; on an empty list logs "Original is Empty!" and returns T{}.
  template <class T>
  static T RandomEle(const std::vector<T>& list, engine::Random& random) {
    if (!list.empty()) {
      return list[static_cast<std::size_t>(
          Helper::RandomInt(random, 0, static_cast<int>(list.size())))];
    }
    engine::log::Info("Original is Empty!");
    return T{};
  }

  // The last element. An empty list is the caller's mistake: it is reported and T{} returned.
  template <class T>
  static T GetLastElement(const std::vector<T>& list) {
    if (!list.empty()) return list.back();
    engine::log::Error("GetLastElement called on an empty list; returning the default value");
    return T{};
  }

  // The nearest walkable point within maxDist of pos, over every area of the run's navigation
  // mesh; pos itself when there is none (or the run has no mesh at all).
  static glm::vec3 DoSamplePos(const glm::vec3& pos, float maxDist, const engine::Runtime& runtime);
};

}  // namespace vantrel

namespace Utils {

class Extentions {
 public:
  // A box around the visible and solid parts of the component's hierarchy: it starts as a point
  // at the average position of the object and its active descendants and grows by each one's
  // mesh renderer (or, without one, its collider); the size then grows by expand on every axis.
  static engine::Bounds GetBounds(const engine::Component& component, float expand = 0.0f);
  // The same for an object (a transform is not a component in this engine).
  static engine::Bounds GetBounds(const engine::GameObject& object, float expand = 0.0f);
};

}  // namespace Utils
