#pragma once

#include <glm/glm.hpp>

namespace scene {

// A colour from 0..255 channels, as the scenes' palettes are written.
inline glm::vec4 Rgb(int r, int g, int b, float a = 1.0f) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}

}  // namespace scene
