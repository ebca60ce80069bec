#pragma once

#include <cstdint>

namespace engine {

// The engine's uniform random generator: a small, fast generator (xoshiro128**) whose sequence is
// the same on every platform for the same seed, so a seeded run can be repeated exactly.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }

  void Seed(std::uint64_t seed);
  std::uint32_t NextU32();

  // A float in [min, max], both ends included.
  float Range(float min, float max);
  // An int in [min, maxExclusive); returns min when the range is empty.
  int Range(int min, int maxExclusive);
  // A float in [0, 1], both ends included.
  float Value();

 private:
  std::uint32_t state_[4] = {};
};

}  // namespace engine
