#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/runtime/clamp_to_int.h"

namespace engine {

// The values a stored counter may hold, both ends included. Counters are 32-bit; their sums are
// worked out in 64 bits and clamped back, so no step of a counter ever overflows.
struct IntRange {
  std::int32_t min;
  std::int32_t max;

  constexpr bool Contains(std::int64_t value) const { return value >= min && value <= max; }
  constexpr std::int32_t Clamp(std::int64_t value) const {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, min, max));
  }
};

// value + delta, held within range (a counter already outside it is brought inside).
constexpr std::int32_t SaturatingAdd(std::int32_t value, std::int64_t delta, IntRange range) {
  // Both terms fit in 33 bits (delta is clamped first), so their sum fits in 64.
  const std::int64_t step =
      std::clamp<std::int64_t>(delta, -(std::int64_t{1} << 32), std::int64_t{1} << 32);
  return range.Clamp(static_cast<std::int64_t>(value) + step);
}

// A float truncated toward zero and held within range, as ClampToInt does, but NaN gives
// fallback: a counter must not jump to an end of its range on a value that means nothing.
inline std::int32_t SaturatingTrunc(double value, IntRange range, std::int32_t fallback = 0) {
  if (std::isnan(value)) return range.Clamp(fallback);
  return ClampToInt(value, range.min, range.max);
}

}  // namespace engine
