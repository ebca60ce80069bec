#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine {

enum class AntiAliasing {
  None,
  Fxaa,   // one filtering pass over the finished 3D picture, before the overlay
  Msaa4,  // four samples a pixel, the overlay included
};

// What the renderer spends on a frame.
struct RenderQuality {
  std::string_view name;
  AntiAliasing antiAliasing = AntiAliasing::Msaa4;
  int shadowTaps = 9;            // filtered depth comparisons per lit pixel: 1, 4 or 9
  float resolutionScale = 1.0f;  // of the 3D picture; the overlay is always drawn at full size
  int shadowMapSize = 1024;      // texels on a side
};

// The levels from the dearest (0) to the cheapest. Each step down saves a good share of a
// software rasteriser's frame while changing the picture as little as it can: the first step
// swaps the four samples (which such a rasteriser pays for at every pixel, two or four alike)
// for a filtering pass and the nine shadow taps for four; the next draws 85% of the pixels a
// side with one tap into a smaller shadow map, which the filter still smooths as it scales the
// picture up (the frame that holds 60 frames a second on two software cores); the last two
// leave the filter out and let a coarser scaling soften the edges.
inline constexpr std::array<RenderQuality, 5> kRenderQualities{{
    {"ultra", AntiAliasing::Msaa4, 9, 1.0f, 1024},
    {"high", AntiAliasing::Fxaa, 4, 1.0f, 1024},
    {"medium", AntiAliasing::Fxaa, 1, 0.85f, 512},
    {"low", AntiAliasing::None, 1, 0.75f, 512},
    {"lowest", AntiAliasing::None, 1, 0.5f, 512},
}};

inline constexpr int kHighestQuality = 0;
inline constexpr int kLowestQuality = static_cast<int>(kRenderQualities.size()) - 1;

// The level of that name ("ultra" ... "lowest"), or none.
inline std::optional<int> QualityLevelNamed(std::string_view name) {
  for (std::size_t i = 0; i < kRenderQualities.size(); ++i) {
    if (kRenderQualities[i].name == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace engine
