#pragma once

#include <span>

namespace engine {
class Random;
}

namespace VANTREL {

// Random numbers for the game, all drawn from the engine's one generator.
class Helper {
 public:
  // Uniform in [min, Max], both ends included.
  static float RandomFloat(float min, float Max);
  // Uniform in [min, Max), Max excluded; min when the range is empty.
  static int RandomInt(int min, int Max);
  // True when a uniform value in [0, 1] is above 0.5.
  static bool RandomBool();
  // An index chosen with probability proportional to its weight; -1 for no weights.
  static int ChooseProbability(std::span<const float> probabilityArray);
  // The index ChooseProbability picks for r, a point in [0, sum of weights].
  static int ChooseProbabilityAt(std::span<const float> probabilityArray, float r);

  // The generator of the running engine (a process-wide one when no runtime exists).
  static engine::Random& Generator();
};

}  // namespace VANTREL
