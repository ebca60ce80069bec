#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "platform/runtime/component.h"
#include "platform/tween/ease.h"
#include "platform/tween/ease_curve.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween.h"

namespace engine {
class JsonReader;
}

namespace engine::tween {

// A tween set up as data on a scene object (a spinning tyre, a pulsing hint).
struct TweenAnimationSettings {
  enum class Property { LocalMove, LocalRotate, Scale };

  Property property = Property::Scale;
  glm::vec3 end{1.0f};  // position, Euler angles in degrees, or scale
  float duration = 1.0f;
  float delay = 0.0f;
  Ease ease = kDefaultEase;
  std::optional<EaseCurve> curve;  // replaces ease when set
  int loops = 1;                   // -1: endless
  LoopType loopType = LoopType::Restart;
  RotateMode rotateMode = RotateMode::Fast;
  bool relative = false;
  bool ignoreTimeScale = false;
  bool autoPlay = true;  // plays when the component starts
  TweenId id;

  // {"property": "LocalRotate", "end": [360, 0, 0], "duration": 1, "ease": "Linear",
  //  "loops": -1, "loopType": "Restart", "rotateMode": "FastBeyond360", "relative": true}
  // "property", "end" and "duration" are required; "ease" is a name or an ease curve object;
  // also "delay", "ignoreTimeScale", "autoPlay" and "id" (a string or an int). A wrong shape
  // throws DataError naming the file and the field; engine::ReadDocument turns it into a Result
  // at the file's edge.
  static TweenAnimationSettings Read(const JsonReader& reader);
};

// Plays its settings on its own transform through the runtime's TweenManager.
class TweenAnimation : public Component {
 public:
  explicit TweenAnimation(TweenAnimationSettings settings) : settings_(std::move(settings)) {}

  const TweenAnimationSettings& settings() const { return settings_; }
  const Tween& tween() const { return tween_; }

  // Kills the current tween without completing it and plays a new one from the settings,
  // starting from the transform as it is now.
  void RecreateAndPlay();
  void Play() { tween_.Play(); }
  void Pause() { tween_.Pause(); }
  void Kill() { tween_.Kill(); }

 protected:
  void Start() override;
  void OnDestroy() override { Kill(); }

 private:
  TweenAnimationSettings settings_;
  Tween tween_;
};

}  // namespace engine::tween
