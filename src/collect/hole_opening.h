#pragma once

#include <algorithm>
#include <cmath>

namespace vantrel {

// The hole's opening is a circle of radius 0.575 x the hole's scale (assets/levels/README.md).
inline constexpr float kOpeningDiameterPerHoleScale = 1.15f;

// What drops through the opening, as measured with the starting hole (opening 1.15 across), one
// object alone in the middle of the field:
// - a round object (ball, barrel, standing tree) drops while its diameter is at most 0.92 of the
//   opening: a 1.0 ball drops, a 1.08 barrel stays on the rim;
// - a box drops flat while its footprint's diagonal is at most 0.9 of the opening (a 0.36 crate
//   drops, a 0.78 square box, 1.10 across, stays on the rim), or tips in end first while it is
//   narrow (at most 0.55 of the opening) and not much longer than the opening (at most 1.05):
//   a 0.4 x 1.1 bench and a 0.6 x 1.2 box drop, a 0.8 x 1.6 car stays.
inline constexpr float kRoundShare = 0.92f;
inline constexpr float kFlatDiagonalShare = 0.9f;
inline constexpr float kTippingWidthShare = 0.55f;
inline constexpr float kTippingLengthShare = 1.05f;

// The smallest hole scale that swallows a round object of this diameter.
inline float HoleScaleToSwallowRound(float diameter) {
  return diameter / (kRoundShare * kOpeningDiameterPerHoleScale);
}

// The smallest hole scale that swallows a box whose footprint is x by z.
inline float HoleScaleToSwallowBox(float x, float z) {
  const float narrow = std::min(x, z), along = std::max(x, z);
  const float flat = std::hypot(x, z) / (kFlatDiagonalShare * kOpeningDiameterPerHoleScale);
  const float tipping = std::max(narrow / kTippingWidthShare, along / kTippingLengthShare) /
                        kOpeningDiameterPerHoleScale;
  return std::min(flat, tipping);
}

}  // namespace vantrel
