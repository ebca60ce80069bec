#pragma once

namespace app {

// The hole's opening is a circle of radius 0.575 x the hole's scale (assets/levels/README.md):
// an object falls in once the opening's diameter is larger than the smaller horizontal extent
// of its collider.
inline constexpr float kOpeningDiameterPerHoleScale = 1.15f;

}  // namespace app
