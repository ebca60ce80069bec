#pragma once

#include <glm/glm.hpp>
#include <string_view>

#include "collect/json_fields.h"
#include "platform/tween/ease_curve.h"

namespace scene {

// The game's data files are read alike: unknown fields are rejected, vectors are checked.
using VANTREL::ReadColor;
using VANTREL::ReadVec3;
using VANTREL::RejectUnknownFields;

// Checked numbers and vectors; each throws engine::DataError naming the field.
float ReadPositive(const engine::JsonReader& object, std::string_view field);
float ReadNotNegative(const engine::JsonReader& object, std::string_view field);
// A share: a number in 0..1.
float ReadShare(const engine::JsonReader& object, std::string_view field);
// A field that must be there: [x, y, z] of finite numbers.
glm::vec3 ReadRequiredVec3(const engine::JsonReader& object, std::string_view field);
// An ease curve, {"keys": [{"time", "value", "inTangent", "outTangent"}, ...]}.
engine::tween::EaseCurve ReadEaseCurve(const engine::JsonReader& object, std::string_view field);

}  // namespace scene
