#include "core/extentions.h"

#include "platform/navigation/nav_mesh.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

namespace VANTREL {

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

glm::vec3 Extentions::DoSamplePos(const glm::vec3& pos, float maxDist) {
  const engine::Runtime* runtime = engine::Runtime::Current();
  const engine::NavMesh* mesh = runtime ? runtime->GetService<engine::NavMesh>() : nullptr;
  if (!mesh) return pos;
  return mesh->SamplePosition(pos, maxDist).value_or(pos);
}

}  // namespace VANTREL
