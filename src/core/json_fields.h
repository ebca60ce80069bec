#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/store/json_reader.h"

namespace vantrel {

// Checked reads shared by the collect phase's data files (and, for unknown fields, the scenes').
// Each throws engine::DataError naming the file and the field.

// Fails on a field of this object that is not one of known: a misspelt field must not be
// silently ignored.
void RejectUnknownFields(const engine::JsonReader& object,
                         std::initializer_list<std::string_view> known);
// The elements of an array field that holds at most `most` of them: a list whose every entry
// costs the game something to build (a part, a prop, a kind) is bounded, whatever the file's
// size.
std::vector<engine::JsonReader> ReadList(const engine::JsonReader& object, std::string_view field,
                                         std::size_t most);
// [x, y, z] of finite numbers, or fallback when the field is absent.
glm::vec3 ReadVec3(const engine::JsonReader& object, std::string_view field, glm::vec3 fallback);
// [r, g, b] or [r, g, b, a] (alpha 1 when absent); each part's range is 0..1.
glm::vec4 ReadColor(const engine::JsonReader& object, std::string_view field);

}  // namespace vantrel
