#pragma once

namespace app {

// The hole's opening is a circle of radius 0.575 x the hole's scale (assets/levels/README.md).
inline constexpr float kOpeningDiameterPerHoleScale = 1.15f;

// An object drops through once its whole footprint fits inside the opening with a little to
// spare; one whose footprint reaches the rim comes to rest on it. Measured with the starting
// hole (opening 1.15 across), the object alone in the middle of the field: a 0.36 crate, a
// 1.0 ball and a 0.9 barrel drop in, a 0.78 square box (1.10 across its diagonal) and a 0.8 x 1.6
// car stay on the rim.
inline constexpr float kFootprintShareOfOpening = 0.9f;

// The smallest hole scale that swallows an object whose footprint is `across` wide at its widest
// (a box's diagonal, a round object's diameter).
inline constexpr float HoleScaleToSwallow(float across) {
  return across / (kFootprintShareOfOpening * kOpeningDiameterPerHoleScale);
}

}  // namespace app
