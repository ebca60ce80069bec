#pragma once

// What the generator knows about the game's content: the obstacle kinds it may place (each at
// one or more scales) and the hole's growth steps, read from assets/data so levels follow the
// data they are played with.

#include <string>
#include <vector>

namespace level_gen {

// One thing the generator can place: an obstacle kind at a scale.
struct Variant {
  std::string kind;          // the kind's name in obstacles.json
  float scale = 1.0f;        // the obstacle's uniform scale
  float value = 1.0f;        // base value of one object (the kind's, whatever the scale)
  float footprint = 0.5f;    // radius of a circle round its ground shape at this scale
  float minHoleSize = 1.0f;  // smallest hole scale whose opening swallows it
};

// The hole's growth inside a level: step i has size sizes[i] and grows to step i + 1 once
// thresholds[i] has been scored at it; score beyond a threshold is dropped.
struct Growth {
  std::vector<float> sizes;
  std::vector<int> thresholds;
  float startSize = 1.0f;  // the starting size with no upgrade bought

  // The step a level starts at: the last step whose size is at most the start size.
  int StartStep() const;
};

struct ContentModel {
  std::vector<Variant> variants;  // by increasing minHoleSize
  Growth growth;
  int totalLevels = 20;
  std::vector<int> bonusIndices;          // template indices that are bonus levels
  std::string standardInfo = "Standard";  // LevelAsset names for the two kinds of level
  std::string bonusInfo = "Bonus";

  bool IsBonus(int index) const;
};

// Sweeping objects in the given order from the start size: the hole size reached, and whether
// every object fitted the hole at the moment it was swallowed.
struct SweptObject {
  float value;
  float minHoleSize;
};
struct SweepResult {
  bool everyObjectFitted = true;
  float finalSize = 1.0f;
  int stuckAt = -1;  // index of the first object too big for the hole, or -1
};
SweepResult Sweep(const Growth& growth, const std::vector<SweptObject>& inOrder);

}  // namespace level_gen
