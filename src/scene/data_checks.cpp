#include "scene/data_checks.h"

#include <fmt/format.h>

#include <cmath>

namespace scene {

float ReadPositive(const engine::JsonReader& object, std::string_view field) {
  const float value = object.Get<float>(field);
  if (!(value > 0.0f) || !std::isfinite(value)) {
    object.Field(field).Fail(fmt::format("must be above 0, got {}", value));
  }
  return value;
}

float ReadNotNegative(const engine::JsonReader& object, std::string_view field) {
  const float value = object.Get<float>(field);
  if (!(value >= 0.0f) || !std::isfinite(value)) {
    object.Field(field).Fail(fmt::format("must be 0 or more, got {}", value));
  }
  return value;
}

float ReadShare(const engine::JsonReader& object, std::string_view field) {
  const float value = object.Get<float>(field);
  if (!(value >= 0.0f && value <= 1.0f)) {
    object.Field(field).Fail(fmt::format("must be in 0..1, got {}", value));
  }
  return value;
}

glm::vec3 ReadRequiredVec3(const engine::JsonReader& object, std::string_view field) {
  object.Field(field);  // absent: fails naming the field
  return ReadVec3(object, field, glm::vec3(0.0f));
}

engine::tween::EaseCurve ReadEaseCurve(const engine::JsonReader& object, std::string_view field) {
  const engine::JsonReader value = object.Field(field);
  std::string error;
  auto curve = engine::tween::EaseCurve::FromJson(value.json(), error, "the curve");
  if (!curve) value.Fail(error);
  return *curve;
}

}  // namespace scene
