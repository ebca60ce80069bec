#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class Scene;

// Named builders of object hierarchies ("prefabs"). A builder creates the hierarchy in the scene
// and returns its root; data from JSON is captured by the builder when it is registered.
class TemplateRegistry {
 public:
  using Builder = std::function<GameObject&(Scene&)>;

  void Register(std::string name, Builder builder);
  bool Has(const std::string& name) const { return builders_.count(name) > 0; }
  std::vector<std::string> Names() const;

  // Builds the template under parent (nullptr: scene root) at a world position and rotation,
  // then wakes the new hierarchy parent-first, and returns its root. The names come from the
  // game's code and from content checked at load, so an unknown name is a misassembled game: it
  // throws std::logic_error naming it.
  GameObject* Instantiate(Scene& scene, const std::string& name, const glm::vec3& position,
                          const glm::quat& rotation, GameObject* parent = nullptr) const;
  // Same, keeping the template's own local pose under parent.
  GameObject* Instantiate(Scene& scene, const std::string& name, GameObject* parent) const;

 private:
  GameObject* Build(Scene& scene, const std::string& name, GameObject* parent,
                    const std::function<void(GameObject&)>& place) const;

  std::unordered_map<std::string, Builder> builders_;
};

}  // namespace engine
