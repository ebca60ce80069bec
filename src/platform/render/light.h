#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/component.h"

namespace engine {

// How a directional light shines, apart from where it points.
struct LightSettings {
  glm::vec3 color{1.0f, 0.97f, 0.92f};
  float intensity = 0.72f;
  glm::vec3 skyAmbient{0.50f, 0.53f, 0.61f};
  glm::vec3 groundAmbient{0.33f, 0.30f, 0.33f};
  float shadowStrength = 0.55f;  // 0 no shadow, 1 black shadow
  bool shadows = true;
};

// The scene's directional light: it shines along its object's forward axis. The renderer uses the
// first active one, with its sky and ground ambient colours.
class Light : public Component, public LightSettings {};

}  // namespace engine
