/*
 * Draws numbers, flags and weighted indices from the caller's generator. ChooseProbability scales
 * one draw by the sum of the weights and leaves the walk to ChooseProbabilityAt, which needs no
 * generator.
 */
#include "core/helper.h"

#include "platform/runtime/random.h"

namespace vantrel {

float Helper::RandomFloat(engine::Random& random, float min, float max) {
  return random.Range(min, max);
}

int Helper::RandomInt(engine::Random& random, int min, int max) {
  return random.Range(min, max);
}

bool Helper::RandomBool(engine::Random& random) {
  return random.Value() > 0.5f;
}

int Helper::ChooseProbability(engine::Random& random, std::span<const float> probabilityArray) {
  if (probabilityArray.empty()) return -1;
  float sum = 0.0f;
  for (float w : probabilityArray) sum += w;
  return ChooseProbabilityAt(probabilityArray, random.Value() * sum);
}

int Helper::ChooseProbabilityAt(std::span<const float> probabilityArray, float r) {
  if (probabilityArray.empty()) return -1;
  // For weights {1, 3} and r = 2.5: 2.5 is not below 1, so r becomes 1.5, which is below 3, and
  // index 1 is returned.
  for (std::size_t i = 0; i < probabilityArray.size(); ++i) {
    if (r < probabilityArray[i]) return static_cast<int>(i);
    r -= probabilityArray[i];
  }
  // Reached when r equals the sum or rounding leaves a remainder.
  return static_cast<int>(probabilityArray.size()) - 1;
}

}  // namespace vantrel
