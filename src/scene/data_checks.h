#pragma once

#include <glm/glm.hpp>
#include <string_view>

#include "collect/json_fields.h"
#include "platform/store/json_reader.h"

namespace scene {

// The game's data files reject unknown fields alike.
using VANTREL::RejectUnknownFields;

// A field holding [x, y, z], or fallback when absent.
glm::vec3 ReadVec3(const engine::JsonReader& object, std::string_view field, glm::vec3 fallback);

}  // namespace scene
