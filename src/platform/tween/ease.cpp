/*
 * Maps linear progress to eased progress with one formula per ease, and converts eases to and from
 * their names. Evaluate picks the formula; helpers hold the bounce, elastic and power shapes, and
 * InOut builds the two-sided eases other than InOutSine from an in curve. Nothing here keeps
 * state, and t is not clamped in general, so callers pass progress from 0 to 1. The name table is
 * tied to the enum by position.
 */
#include "platform/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine::tween {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;             // about 10% overshoot
constexpr float kInOutBack = kBack * 1.525f;  // the same overshoot on each half
constexpr float kElasticPeriod = 0.3f;
constexpr float kInOutElasticPeriod = 0.45f;

// Four parabolas that meet at 1. As k is 2.75 squared, the first reaches k * (1 / 2.75)^2 = 1 at
// its end, and the second starts there with 0.25 + 0.75 = 1. The added constants are the lowest
// points of the later bounces.
float OutBounce(float t) {
  constexpr float k = 7.5625f;
  if (t < 1.0f / 2.75f) return k * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return k * t * t + 0.984375f;
}

float InElastic(float t, float period) {
  // The ends are returned exactly because the formula misses 0 at the start: with period 0.3 it
  // gives about -0.0005 there.
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  // A quarter period of phase shift puts the sine at its peak when t is 1, so the curve arrives at
  // exactly 1.
  const float s = period / 4.0f;
  t -= 1.0f;
  return -std::exp2(10.0f * t) * std::sin((t - s) * 2.0f * kPi / period);
}

float OutElastic(float t) {
  // Here it is the far end that needs the guard: at t = 1 the formula still gives about 1.0005.
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  const float s = kElasticPeriod / 4.0f;
  return std::exp2(-10.0f * t) * std::sin((t - s) * 2.0f * kPi / kElasticPeriod) + 1.0f;
}

// In-out from an in curve: the in curve on the first half, its mirror on the second.
template <class In>
float InOut(float t, In in) {
  // For u * u, t = 0.25 gives 0.5 * 0.25 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875. Both halves
  // reach 0.5 in the middle, provided in(1) is 1.
  return t < 0.5f ? 0.5f * in(2.0f * t) : 1.0f - 0.5f * in(2.0f - 2.0f * t);
}

float Power(float t, int n) {
  float r = 1.0f;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

// The order must match the Ease enum, since EaseName indexes by the enum value and EaseFromName
// casts the index back.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce"};
// Compares only the count, so two swapped names would still compile. It also relies on InOutBounce
// staying the last enumerator.
static_assert(kNames.size() == static_cast<std::size_t>(Ease::InOutBounce) + 1);

}  // namespace

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return 0.5f * (1.0f - std::cos(t * kPi));
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2.0f - t);
    case Ease::InOutQuad:
      return InOut(t, [](float u) { return u * u; });
    case Ease::InCubic:
      return Power(t, 3);
    case Ease::OutCubic:
      return 1.0f - Power(1.0f - t, 3);
    case Ease::InOutCubic:
      return InOut(t, [](float u) { return Power(u, 3); });
    case Ease::InQuart:
      return Power(t, 4);
    case Ease::OutQuart:
      return 1.0f - Power(1.0f - t, 4);
    case Ease::InOutQuart:
      return InOut(t, [](float u) { return Power(u, 4); });
    case Ease::InQuint:
      return Power(t, 5);
    case Ease::OutQuint:
      return 1.0f - Power(1.0f - t, 5);
    case Ease::InOutQuint:
      return InOut(t, [](float u) { return Power(u, 5); });
    case Ease::InExpo:
      // The exponential never reaches 0: at t = 0 it would be 2^-10, about 0.001, hence the exact
      // start. OutExpo does the same at its end.
      return t <= 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f));
    case Ease::OutExpo:
      return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
      return InOut(t, [](float u) { return u <= 0.0f ? 0.0f : std::exp2(10.0f * (u - 1.0f)); });
    case Ease::InCirc:
      // The max keeps rounding or a t slightly above 1 from giving sqrt a negative number and
      // returning NaN.
      return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
    case Ease::OutCirc:
      return std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
    case Ease::InOutCirc:
      return InOut(t, [](float u) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - u * u)); });
    case Ease::InBack:
      // Goes below 0 before rising: at t = 0.5 it is 0.25 * (1.35079 - 1.70158), about -0.088.
      // OutBack mirrors this with about 1.088.
      return t * t * ((kBack + 1.0f) * t - kBack);
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
    }
    case Ease::InOutBack:
      return InOut(t, [](float u) { return u * u * ((kInOutBack + 1.0f) * u - kInOutBack); });
    case Ease::InElastic:
      return InElastic(t, kElasticPeriod);
    case Ease::OutElastic:
      return OutElastic(t);
    case Ease::InOutElastic:
      return InOut(t, [](float u) { return InElastic(u, kInOutElasticPeriod); });
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(t, [](float u) { return 1.0f - OutBounce(1.0f - u); });
  }
  // Reached only by a value that is not an enumerator, which then runs linearly.
  return t;
}

std::string_view EaseName(Ease ease) {
  // There is no bounds check, so ease must be a real enumerator. The view refers to a literal and
  // stays valid.
  return kNames[static_cast<std::size_t>(ease)];
}

std::optional<Ease> EaseFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    // The match is exact and case-sensitive: "linear" finds nothing.
    if (kNames[i] == name) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

}  // namespace engine::tween
