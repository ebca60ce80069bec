#pragma once

#include <glm/glm.hpp>
#include <initializer_list>
#include <string_view>

#include "platform/store/json_reader.h"

namespace VANTREL {

// Checked reads shared by the collect phase's data files (and, for unknown fields, the scenes').
// Each throws engine::DataError naming the file and the field.

// Fails on a field of this object that is not one of known: a misspelt field must not be
// silently ignored.
void RejectUnknownFields(const engine::JsonReader& object,
                         std::initializer_list<std::string_view> known);
// [x, y, z] of finite numbers, or fallback when the field is absent.
glm::vec3 ReadVec3(const engine::JsonReader& object, std::string_view field, glm::vec3 fallback);
// [r, g, b] or [r, g, b, a], each in 0..1 (alpha 1 when absent).
glm::vec4 ReadColor(const engine::JsonReader& object, std::string_view field);

}  // namespace VANTREL
