#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/render/texture.h"

namespace engine {

// A picture for UI images: a texture and the part of it to show.
struct Sprite {
  std::shared_ptr<Texture> texture;
  glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};  // u0, v0 (bottom), u1, v1 (top)
  std::string name;

  static std::shared_ptr<Sprite> FromBitmap(Bitmap bitmap, std::string name = "Sprite");
  glm::vec2 pixelSize() const;
};

}  // namespace engine
