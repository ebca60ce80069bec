#include "collect/level_field.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "collect/json_fields.h"

namespace VANTREL {

namespace {

constexpr float kMinBorderDistance = 1.0f;  // the starting hole (rim 0.5 from its centre) fits

float ReadBorder(const engine::JsonReader& field, const char* name, float sign) {
  const engine::JsonReader value = field.Field(name);
  const float v = value.As<float>();
  if (!std::isfinite(v) || v * sign < kMinBorderDistance) {
    value.Fail(fmt::format("the hole starts at the origin: this border must be {} or {}, got {}",
                           sign * kMinBorderDistance, sign > 0 ? "more" : "less", v));
  }
  return v;
}

}  // namespace

LevelField ReadLevelField(const engine::JsonReader& field) {
  RejectUnknownFields(field, {"left", "right", "down", "up", "margin", "ground_color"});
  LevelField f;
  f.left = ReadBorder(field, "left", -1.0f);
  f.right = ReadBorder(field, "right", 1.0f);
  f.down = ReadBorder(field, "down", -1.0f);
  f.up = ReadBorder(field, "up", 1.0f);
  f.margin = field.Get<float>("margin", f.margin);
  if (!(f.margin >= 0.5f) || !std::isfinite(f.margin)) {
    field.Field("margin").Fail(fmt::format("must be 0.5 or more, got {}", f.margin));
  }
  if (field.Has("ground_color")) {
    const glm::vec4 color = ReadColor(field, "ground_color");
    if (field.GetArray<float>("ground_color").size() != 3)
      field.Field("ground_color").Fail("expected 3 numbers (r, g, b)");
    f.groundColor = color;
  }
  return f;
}

}  // namespace VANTREL
