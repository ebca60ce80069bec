/*
 * Keeps builders by name and runs them to create object hierarchies in a scene. Both ways of
 * instantiating share one path and differ only in the callback that poses the new root, which runs
 * inside the scene batch, so the hierarchy is parented and posed before the batch ends.
 */
#include "platform/runtime/templates.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/runtime/scene.h"

namespace engine {

void TemplateRegistry::Register(std::string name, Builder builder) {
  // Registering a name again replaces its earlier builder.
  builders_[std::move(name)] = std::move(builder);
}

std::vector<std::string> TemplateRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : builders_) names.push_back(name);
  // The map has no defined order, so sorting keeps the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

GameObject* TemplateRegistry::Build(Scene& scene, const std::string& name, GameObject* parent,
                                    const std::function<void(GameObject&)>& place) const {
  auto it = builders_.find(name);
  if (it == builders_.end()) throw std::logic_error(fmt::format("unknown template '{}'", name));
  scene.BeginBatch();
  GameObject& root = it->second(scene);
  root.SetParent(parent, false);
  // Runs after parenting, because a world pose is converted to local values through the parent.
  place(root);
  scene.EndBatch();
  return &root;
}

GameObject* TemplateRegistry::Instantiate(Scene& scene, const std::string& name,
                                          const glm::vec3& position, const glm::quat& rotation,
                                          GameObject* parent) const {
  return Build(scene, name, parent, [&](GameObject& root) {
    root.transform().SetPositionAndRotation(position, rotation);
  });
}

GameObject* TemplateRegistry::Instantiate(Scene& scene, const std::string& name,
                                          GameObject* parent) const {
  return Build(scene, name, parent, [](GameObject&) {});
}

}  // namespace engine
