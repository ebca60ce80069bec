#include "race/race_speeds.h"

#include <algorithm>

namespace vantrel {

RaceSpeeds ComputeRaceSpeeds(float minSpeed, float maxSpeed, float collectedValue,
                             float totalBaseScore, int rivalCount, bool collectedAll) {
  RaceSpeeds speeds;
  const float span = maxSpeed - minSpeed;
  const float share =
      totalBaseScore > 0.0f ? std::clamp(collectedValue / totalBaseScore, 0.0f, 1.0f) : 0.0f;
  speeds.player = minSpeed + span * share;
  if (rivalCount <= 0) return speeds;
  const float step = span / static_cast<float>(rivalCount);
  for (int i = 0; i < rivalCount; ++i) {
    const float rise = step * static_cast<float>(i + 1);
    speeds.rivals.push_back(minSpeed + (collectedAll ? rise * 0.9f : rise));
  }
  return speeds;
}

}  // namespace vantrel
