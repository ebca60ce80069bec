#pragma once

#include <glm/glm.hpp>
#include <string_view>

#include "core/json_fields.h"
#include "platform/tween/ease_curve.h"

namespace scene {

// The game's data files are read alike, with the JSON fields of core/json_fields.h: unknown
// fields are rejected, vectors are checked, every number is held to its range
// (data/content_ranges.h). What only the scene's readers need is here.

// A field that must be there: [x, y, z] of finite numbers.
glm::vec3 ReadRequiredVec3(const engine::JsonReader& object, std::string_view field);

// The most keys an ease curve may have.
inline constexpr std::size_t kMaxCurveKeys = 64;

// An ease curve, {"keys": [{"time", "value", "inTangent", "outTangent"}, ...]}: 1 to
// kMaxCurveKeys keys whose times rise (a curve whose keys share a time jumps), the last at
// value 1, where the tween it eases ends. The tangents may be left out (flat).
engine::tween::EaseCurve ReadEaseCurve(const engine::JsonReader& object, std::string_view field);

}  // namespace scene
