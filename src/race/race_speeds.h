#pragma once

#include <vector>

namespace vantrel {

// What sets the cars' speeds in one level's race: the global bounds and the level's own rivals.
struct RaceSpeedRules {
  float minSpeed = 10.0f;
  float maxSpeed = 20.0f;
  // The level's rivals race at their speeds times this (1: the bounds alone decide).
  float rivalPace = 1.0f;
};

// The speeds the cars start the race with. The player's rises with the share of the level's
// value that was collected (0 when the level is worth nothing), from minSpeed at nothing to
// maxSpeed at everything; car power, which adds to the value collected, carries it on past
// maxSpeed up to a quarter of the span more. The rivals' are evenly spaced above the minimum,
// the fastest at the maximum, each held back more the more the player collects past half the
// level, to 90% of its rise once the player has collected everything (so the player starts
// fastest); then the level's rival pace scales them.
struct RaceSpeeds {
  float player = 0.0f;
  std::vector<float> rivals;  // in the rivals' shuffled order
};

RaceSpeeds ComputeRaceSpeeds(const RaceSpeedRules& rules, float collectedValue,
                             float totalBaseScore, int rivalCount);

}  // namespace vantrel
