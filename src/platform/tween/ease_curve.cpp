/*
 * Evaluates a curve through keyframes and converts it to and from JSON. Read enforces the
 * ascending time order that Evaluate's binary search depends on, while the public constructor
 * takes its keys unchecked. ToJson writes the same field names that Read looks up.
 */
#include "platform/tween/ease_curve.h"

#include <algorithm>

#include "platform/store/json_reader.h"

namespace engine::tween {

EaseCurve EaseCurve::Linear() {
  return EaseCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
}

float EaseCurve::Evaluate(float time) const {
  // A curve without keys leaves progress unchanged.
  if (keys_.empty()) return time;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The first key after time; time lies inside the segment that ends there.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  // The two returns above leave time strictly between the first and last key, so next is neither
  // begin() nor end(). When inner keys share a time, the later one starts the segment, which makes
  // a step.
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Hermite weights for the two values and two slopes. Halfway they are 0.5, 0.125, 0.5 and
  // -0.125, so on Linear() the slope terms cancel and the result is 0.5.
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time, so they scale with the segment's length.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

EaseCurve EaseCurve::Read(const JsonReader& reader) {
  const std::vector<JsonReader> entries = reader.Array("keys");
  if (entries.empty()) reader.Field("keys").Fail("needs at least one keyframe");
  std::vector<Keyframe> keys;
  for (const JsonReader& entry : entries) {
    Keyframe key;
    key.time = entry.Get<float>("time");
    key.value = entry.Get<float>("value");
    // Tangents may be left out: a flat key.
    key.inTangent = entry.Get<float>("inTangent", 0.0f);
    key.outTangent = entry.Get<float>("outTangent", 0.0f);
    // Equal times are accepted; only going back in time is refused.
    if (!keys.empty() && key.time < keys.back().time)
      entry.Field("time").Fail("must not be earlier than the previous key's time");
    keys.push_back(key);
  }
  return EaseCurve(std::move(keys));
}

nlohmann::json EaseCurve::ToJson() const {
  nlohmann::json keys = nlohmann::json::array();
  for (const Keyframe& k : keys_) {
    keys.push_back({{"time", k.time},
                    {"value", k.value},
                    {"inTangent", k.inTangent},
                    {"outTangent", k.outTangent}});
  }
  return {{"keys", keys}};
}

}  // namespace engine::tween
