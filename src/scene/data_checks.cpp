#include "scene/data_checks.h"

#include <fmt/format.h>

#include <vector>

namespace scene {

glm::vec3 ReadVec3(const engine::JsonReader& object, std::string_view field, glm::vec3 fallback) {
  if (!object.Has(field)) return fallback;
  const engine::JsonReader value = object.Field(field);
  const std::vector<engine::JsonReader> parts = value.Elements();
  if (parts.size() != 3)
    value.Fail(fmt::format("expected [x, y, z], got {} numbers", parts.size()));
  return {parts[0].As<float>(), parts[1].As<float>(), parts[2].As<float>()};
}

}  // namespace scene
