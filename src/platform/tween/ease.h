#pragma once

#include <optional>
#include <string_view>

namespace engine::tween {

// The named eases. OutQuad is the default of every tween; sequences run linearly.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress for a linear progress t in [0, 1]. Every ease maps 0 to 0 and 1 to 1; back
// and elastic overshoot in between.
float Evaluate(Ease ease, float t);

// Names as data files write them ("Linear", "InOutSine", ...).
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine::tween
