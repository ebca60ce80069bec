#pragma once

#include <glm/glm.hpp>

#include "platform/store/json_reader.h"

namespace vantrel {

// The collect phase's field of one level template ("field" in assets/levels/README.md): the four
// borders the hole's rim stays between and how far the ground reaches past them. The hole
// starts at the level's origin, which lies inside the borders.
struct LevelField {
  float left = -6.0f;   // world x of the left border
  float right = 6.0f;   // world x of the right border
  float down = -4.0f;   // world z of the near border
  float up = 14.0f;     // world z of the far border
  float margin = 5.0f;  // ground beyond the borders
  glm::vec4 groundColor{0.59f, 0.82f, 0.62f, 1.0f};

  // The ground's corners in the plane (x, z), counter-clockwise seen from above.
  glm::vec2 groundMin() const { return {left - margin, down - margin}; }
  glm::vec2 groundMax() const { return {right + margin, up + margin}; }
};

// Reads a "field" object; throws engine::DataError naming the file and the field. The ranges
// (data/content_ranges.h) keep each border at least 1 from the origin and at most 100.
LevelField ReadLevelField(const engine::JsonReader& field);

}  // namespace vantrel
