/*
 * Expands one 64-bit seed into four state words and draws every number from NextU32. Each draw
 * advances the state, so a repeatable run needs the same calls in the same order. The integer
 * Range may draw several times, or not at all when its range is empty.
 */
#include "platform/runtime/random.h"

namespace engine {

namespace {
std::uint32_t Rotl(std::uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
  std::uint64_t x = seed;
  std::uint64_t a = SplitMix64(x);
  std::uint64_t b = SplitMix64(x);
  // Two successive SplitMix64 results always differ, so the four words cannot all be 0, a state
  // NextU32 could not leave.
  state_[0] = static_cast<std::uint32_t>(a);
  state_[1] = static_cast<std::uint32_t>(a >> 32);
  state_[2] = static_cast<std::uint32_t>(b);
  state_[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t Random::NextU32() {
  const std::uint32_t result = Rotl(state_[1] * 5, 7) * 9;
  const std::uint32_t t = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 11);
  return result;
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out.
  return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
  const float v = min + (max - min) * Value();
  // Rounding can carry the sum just past max; a reversed range is left unclamped.
  return v > max && max >= min ? max : v;
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // Rejection sampling keeps every value equally likely.
  const std::uint64_t limit = (0x100000000ull / span) * span;
  // For a span of 6, limit is 4294967292: the four draws from there up are rejected, as they would
  // favour 0 to 3.
  std::uint64_t r;
  do {
    r = NextU32();
  } while (r >= limit);
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
}

}  // namespace engine
