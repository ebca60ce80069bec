#include "core/helper.h"

#include "platform/runtime/random.h"
#include "platform/runtime/runtime.h"

namespace VANTREL {

engine::Random& Helper::Generator() {
  if (engine::Runtime* runtime = engine::Runtime::Current()) return runtime->random();
  static engine::Random fallback;
  return fallback;
}

float Helper::RandomFloat(float min, float Max) {
  return Generator().Range(min, Max);
}

int Helper::RandomInt(int min, int Max) {
  return Generator().Range(min, Max);
}

bool Helper::RandomBool() {
  return Generator().Value() > 0.5f;
}

int Helper::ChooseProbability(std::span<const float> probabilityArray) {
  if (probabilityArray.empty()) return -1;
  float sum = 0.0f;
  for (float w : probabilityArray) sum += w;
  return ChooseProbabilityAt(probabilityArray, Generator().Value() * sum);
}

int Helper::ChooseProbabilityAt(std::span<const float> probabilityArray, float r) {
  if (probabilityArray.empty()) return -1;
  for (std::size_t i = 0; i < probabilityArray.size(); ++i) {
    if (r < probabilityArray[i]) return static_cast<int>(i);
    r -= probabilityArray[i];
  }
  return static_cast<int>(probabilityArray.size()) - 1;
}

}  // namespace VANTREL
