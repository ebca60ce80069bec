/*
 * Reads JSON fields and holds them to rules on names, count and shape. Each helper calls Fail on
 * the reader of the offending value, so the error points at that value and not at the whole
 * object. The code relies on Fail not returning: after a length check the vectors are indexed as
 * if it had passed.
 */
#include "core/json_fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vantrel {

void RejectUnknownFields(const engine::JsonReader& object,
                         std::initializer_list<std::string_view> known) {
  for (const auto& [name, value] : object.Members()) {
    if (std::find(known.begin(), known.end(), name) == known.end()) {
      value.Fail(fmt::format("unknown field (expected one of: {})", fmt::join(known, ", ")));
    }
  }
}

std::vector<engine::JsonReader> ReadList(const engine::JsonReader& object, std::string_view field,
                                         std::size_t most) {
  const engine::JsonReader value = object.Field(field);
  // Counted before a reader is made for each one.
  if (value.json().is_array() && value.json().size() > most) {
    // Exactly the limit passes: with most = 3, a list of 3 is read and one of 4 fails.
    value.Fail(
        fmt::format("{} entries, more than the {} the game takes here", value.json().size(), most));
  }
  // A value that is not an array skips the size check above and is left to Elements().
  return value.Elements();
}

glm::vec3 ReadVec3(const engine::JsonReader& object, std::string_view field, glm::vec3 fallback) {
  // Only an absent field gives the fallback; one with the wrong length fails.
  if (!object.Has(field)) return fallback;
  const engine::JsonReader value = object.Field(field);
  const std::vector<float> v = object.GetArray<float>(field);
  if (v.size() != 3) value.Fail(fmt::format("expected 3 numbers (x, y, z), got {}", v.size()));
  for (float part : v) {
    if (!std::isfinite(part)) value.Fail("expected finite numbers");
  }
  return {v[0], v[1], v[2]};
}

glm::vec4 ReadColor(const engine::JsonReader& object, std::string_view field) {
  const engine::JsonReader value = object.Field(field);
  const std::vector<float> v = object.GetArray<float>(field);
  if (v.size() != 3 && v.size() != 4) {
    value.Fail(fmt::format("expected 3 or 4 numbers (r, g, b[, a]), got {}", v.size()));
  }
  return {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
}

}  // namespace vantrel
