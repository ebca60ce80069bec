#include "platform/tween/ease_curve.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine::tween {

EaseCurve EaseCurve::Linear() {
  return EaseCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
}

float EaseCurve::Evaluate(float time) const {
  if (keys_.empty()) return time;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The first key after time; time lies inside the segment that ends there.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time, so they scale with the segment's length.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

std::optional<EaseCurve> EaseCurve::FromJson(const nlohmann::json& json, std::string& error,
                                             std::string_view source) {
  auto fail = [&](const std::string& field, std::string_view problem) {
    error = fmt::format("{}: {}: {}", source, field, problem);
    return std::nullopt;
  };
  if (!json.is_object()) return fail("(top level)", "expected an object with \"keys\"");
  auto keysIt = json.find("keys");
  if (keysIt == json.end()) return fail("keys", "missing");
  if (!keysIt->is_array()) return fail("keys", "expected an array of keyframes");
  if (keysIt->empty()) return fail("keys", "needs at least one keyframe");

  std::vector<Keyframe> keys;
  for (std::size_t i = 0; i < keysIt->size(); ++i) {
    const nlohmann::json& k = (*keysIt)[i];
    const std::string at = fmt::format("keys[{}]", i);
    if (!k.is_object()) return fail(at, "expected an object");
    Keyframe key;
    struct Field {
      const char* name;
      float* out;
      bool required;  // tangents may be left out: a flat key
    };
    const Field fields[] = {{"time", &key.time, true},
                            {"value", &key.value, true},
                            {"inTangent", &key.inTangent, false},
                            {"outTangent", &key.outTangent, false}};
    for (const Field& f : fields) {
      const std::string field = at + "." + f.name;
      auto it = k.find(f.name);
      if (it == k.end()) {
        if (f.required) return fail(field, "missing");
        continue;
      }
      if (!it->is_number()) return fail(field, "expected a number");
      *f.out = it->get<float>();
    }
    if (!keys.empty() && key.time < keys.back().time)
      return fail(at + ".time", "must not be earlier than the previous key's time");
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
