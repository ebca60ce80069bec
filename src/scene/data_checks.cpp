/*
 * Reads two kinds of JSON value for the scene's content: a vector that must be present, and an
 * ease curve whose keys are checked one by one as they are gathered. A bad value is failed on the
 * reader of the very field or entry at fault.
 */
#include "scene/data_checks.h"

#include <fmt/format.h>

#include <vector>

#include "core/json_fields.h"

namespace scene {

glm::vec3 ReadRequiredVec3(const engine::JsonReader& object, std::string_view field) {
  object.Field(field);  // absent: fails naming the field
  return vantrel::ReadVec3(object, field, glm::vec3(0.0f));
}

engine::tween::EaseCurve ReadEaseCurve(const engine::JsonReader& object, std::string_view field) {
  const engine::JsonReader curve = object.Object(field);
  vantrel::RejectUnknownFields(curve, {"keys"});
  const std::vector<engine::JsonReader> entries = vantrel::ReadList(curve, "keys", kMaxCurveKeys);
  if (entries.empty()) curve.Field("keys").Fail("needs at least one key");
  std::vector<engine::tween::Keyframe> keys;
  for (const engine::JsonReader& entry : entries) {
    vantrel::RejectUnknownFields(entry, {"time", "value", "inTangent", "outTangent"});
    engine::tween::Keyframe key;
    key.time = entry.Get<float>("time");
    key.value = entry.Get<float>("value");
    key.inTangent = entry.Get<float>("inTangent", 0.0f);
    key.outTangent = entry.Get<float>("outTangent", 0.0f);
    // Written as "not greater" so that equal times fail too, as would a NaN: times 0, 0.5, 0.5
    // fail at the third key.
    if (!keys.empty() && !(key.time > keys.back().time)) {
      entry.Field("time").Fail(
          fmt::format("the keys rise in time: {} does not come after the key before ({})", key.time,
                      keys.back().time));
    }
    keys.push_back(key);
  }
  // The empty check above makes back() valid here. The comparison is exact, so a last value of
  // 0.999 fails.
  if (keys.back().value != 1.0f) {
    entries.back().Field("value").Fail(fmt::format(
        "the last key's value is where the eased move ends, 1, not {}", keys.back().value));
  }
  return engine::tween::EaseCurve(std::move(keys));
}

}  // namespace scene
