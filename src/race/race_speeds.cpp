#include "race/race_speeds.h"

#include <algorithm>

namespace vantrel {

namespace {

// How far past a full collection car power carries the player's speed.
constexpr float kMostShare = 1.25f;
// The rivals start to be held back from this share on, and are held back most at a full one.
constexpr float kHoldBackFrom = 0.5f;
constexpr float kMostHoldBack = 0.1f;

}  // namespace

RaceSpeeds ComputeRaceSpeeds(const RaceSpeedRules& rules, float collectedValue,
                             float totalBaseScore, int rivalCount) {
  RaceSpeeds speeds;
  const float span = rules.maxSpeed - rules.minSpeed;
  const float share =
      totalBaseScore > 0.0f ? std::clamp(collectedValue / totalBaseScore, 0.0f, kMostShare) : 0.0f;
  speeds.player = rules.minSpeed + span * share;
  if (rivalCount <= 0) return speeds;
  // A smooth slope instead of a step at the full share: every bit collected past half counts.
  const float past = std::clamp((share - kHoldBackFrom) / (1.0f - kHoldBackFrom), 0.0f, 1.0f);
  const float holdBack = 1.0f - kMostHoldBack * past;
  const float step = span / static_cast<float>(rivalCount);
  for (int i = 0; i < rivalCount; ++i) {
    const float rise = step * static_cast<float>(i + 1);
    speeds.rivals.push_back((rules.minSpeed + rise * holdBack) * rules.rivalPace);
  }
  return speeds;
}

}  // namespace vantrel
