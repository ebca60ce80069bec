#pragma once

#include <glm/glm.hpp>
#include <initializer_list>
#include <string_view>

#include "platform/store/json_reader.h"

namespace scene {

// Fails on a field of this object that is not one of allowed: a misspelt field must not be
// silently ignored.
void RejectUnknownFields(const engine::JsonReader& object,
                         std::initializer_list<std::string_view> allowed);

// A field holding [x, y, z], or fallback when absent.
glm::vec3 ReadVec3(const engine::JsonReader& object, std::string_view field, glm::vec3 fallback);

}  // namespace scene
