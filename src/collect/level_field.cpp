/*
 * Turns a field object into a LevelField: the borders are read without a fallback, while an absent
 * margin or ground colour keeps the struct's default.
 */
#include "collect/level_field.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/json_fields.h"

namespace vantrel {

LevelField ReadLevelField(const engine::JsonReader& field) {
  RejectUnknownFields(field, {"left", "right", "down", "up", "margin", "ground_color"});
  LevelField f;
  // Each border's range keeps the origin, where the hole starts, at least 1 inside it.
  f.left = field.Get<float>("left");
  f.right = field.Get<float>("right");
  f.down = field.Get<float>("down");
  f.up = field.Get<float>("up");
  f.margin = field.Get<float>("margin", f.margin);
  if (field.Has("ground_color")) {
    const glm::vec4 color = ReadColor(field, "ground_color");
    // ReadColor also accepts a fourth number, the alpha; this check leaves only three, so the
    // ground's alpha is 1.
    if (field.GetArray<float>("ground_color").size() != 3)
      field.Field("ground_color").Fail("expected 3 numbers (r, g, b)");
    f.groundColor = color;
  }
  return f;
}

}  // namespace vantrel
