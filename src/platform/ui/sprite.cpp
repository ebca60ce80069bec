/*
 * Wraps a bitmap in a shared texture and measures the shown part: a 256-pixel width with u from
 * 0.25 to 0.75 gives 128.
 */
#include "platform/ui/sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::FromBitmap(Bitmap bitmap, std::string name) {
  auto s = std::make_shared<Sprite>();
  s->texture = std::make_shared<Texture>(std::move(bitmap));
  s->name = std::move(name);
  return s;
}

glm::vec2 Sprite::pixelSize() const {
  if (!texture) return glm::vec2(0.0f);
  return glm::vec2(texture->width() * (uv.z - uv.x), texture->height() * (uv.w - uv.y));
}

}  // namespace engine
