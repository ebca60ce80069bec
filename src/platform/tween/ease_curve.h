#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::tween {

// One key of an ease curve as an editor stores it: a value at a time, with the slopes on each
// side of the key.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
  bool operator==(const Keyframe&) const = default;
};

// A curve through keyframes, each segment a cubic Hermite spline. Used as a tween's ease, it is
// read at the tween's linear progress (0 to 1). Before the first key and after the last it holds
// the end values.
class EaseCurve {
 public:
  EaseCurve() = default;
  // Keys must be in ascending time order (FromJson checks this for data files).
  explicit EaseCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {}

  // A straight line from (0, 0) to (1, 1).
  static EaseCurve Linear();

  float Evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return keys_; }
  bool operator==(const EaseCurve&) const = default;

  // {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}, ...]}. At least one key,
  // in ascending time. On failure returns nothing and sets error to a message that starts with
  // source and names the field.
  static std::optional<EaseCurve> FromJson(const nlohmann::json& json, std::string& error,
                                           std::string_view source = "ease curve");
  nlohmann::json ToJson() const;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine::tween
