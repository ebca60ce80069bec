#pragma once

#include <nlohmann/json.hpp>
#include <vector>

namespace engine {
class JsonReader;
}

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
  // Keys must be in ascending time order (Read checks this for data files).
  explicit EaseCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {}

  // A straight line from (0, 0) to (1, 1).
  static EaseCurve Linear();

  float Evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return keys_; }
  bool operator==(const EaseCurve&) const = default;

  // {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}, ...]}: at least one key,
  // in ascending time; the tangents may be left out (flat). A wrong shape throws DataError
  // naming the file and the field; engine::ReadDocument turns it into a Result at the file's
  // edge.
  static EaseCurve Read(const JsonReader& reader);
  nlohmann::json ToJson() const;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine::tween
