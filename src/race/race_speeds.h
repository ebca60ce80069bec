#pragma once

#include <vector>

namespace vantrel {

// The speeds the cars start the race with. The player's rises with the share of the level's
// value that was collected (0 when the level is worth nothing), from minSpeed to maxSpeed. The
// rivals' are evenly spaced above the minimum, the fastest at the maximum; once the player has
// collected everything each rival is held to 90% of its rise, so the player starts fastest.
struct RaceSpeeds {
  float player = 0.0f;
  std::vector<float> rivals;  // in the rivals' shuffled order
};

RaceSpeeds ComputeRaceSpeeds(float minSpeed, float maxSpeed, float collectedValue,
                             float totalBaseScore, int rivalCount, bool collectedAll);

}  // namespace vantrel
