#pragma once

#include <span>

namespace engine {
class Random;
}

namespace vantrel {

// Random numbers for the game, drawn from the generator of the run they are asked for in
// (runtime().random() for a component), so a seeded run repeats itself.
class Helper {
 public:
  // Uniform in [min, Max], both ends included.
  static float RandomFloat(engine::Random& random, float min, float max);
  // Uniform in [min, Max), Max excluded; min when the range is empty.
  static int RandomInt(engine::Random& random, int min, int max);
  // True when a uniform value in [0, 1] is above 0.5.
  static bool RandomBool(engine::Random& random);
  // An index chosen with probability proportional to its weight; -1 for no weights.
  static int ChooseProbability(engine::Random& random, std::span<const float> probabilityArray);
  // The index ChooseProbability picks for r, a point in [0, sum of weights].
  static int ChooseProbabilityAt(std::span<const float> probabilityArray, float r);
};

}  // namespace vantrel
