#pragma once

#include <cmath>
#include <limits>

namespace engine {

// A real number as an int that can hold it. Casting a float beyond an int's range (or NaN) to
// int is undefined behaviour, so every such conversion goes through here: v is brought into
// [lo, hi] first, NaN counting as lo. The caller rounds, floors or ceils before, as it means.
constexpr int ClampToInt(double v, int lo = std::numeric_limits<int>::min(),
                         int hi = std::numeric_limits<int>::max()) {
  if (!(v >= lo)) return lo;  // NaN too
  if (v >= hi) return hi;
  return static_cast<int>(v);
}

}  // namespace engine
