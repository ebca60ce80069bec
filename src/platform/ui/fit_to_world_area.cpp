#include "platform/ui/fit_to_world_area.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/text.h"

namespace engine {

namespace {

// A label may grow back by this much before it is drawn again, so that it does not shimmer
// while the camera settles; it always shrinks at once, so it never stands out past the area.
constexpr float kGrowSlack = 0.01f;

}  // namespace

FitToWorldArea::FitToWorldArea(Transform& target, const glm::vec3& centre, const glm::vec2& size,
                               Text& text)
    : target_(target), centre_(centre), size_(size), text_(text) {}

void FitToWorldArea::LateUpdate() {
  Text* text = text_.Get();
  const Transform* target = target_.Get();
  const Camera* camera = Camera::main(scene());
  const Screen* screen = runtime().GetService<Screen>();
  if (!text || !target || !camera || !screen) return;
  // The label's drawn size at its own scale (its glyphs are drawn at the scale it has now).
  Transform& own = text->transform();
  const float scale = own.localScale().x;
  const glm::vec2 drawn(text->rasterSize());
  if (scale <= 0.0f || drawn.x <= 0.0f || drawn.y <= 0.0f) return;
  const glm::vec2 natural = drawn / scale;
  // The area's width and depth on the screen, across and along its middle.
  const glm::vec3 middle = target->position() + centre_;
  auto onScreen = [&](const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 pa = camera->WorldToScreenPoint(a, *screen);
    const glm::vec3 pb = camera->WorldToScreenPoint(b, *screen);
    if (pa.z <= 0.0f || pb.z <= 0.0f) return -1.0f;  // behind the camera
    return glm::distance(glm::vec2(pa), glm::vec2(pb));
  };
  const glm::vec3 across(0.5f * size_.x, 0.0f, 0.0f), along(0.0f, 0.0f, 0.5f * size_.y);
  const float width = onScreen(middle - across, middle + across);
  const float depth = onScreen(middle - along, middle + along);
  if (width < 0.0f || depth < 0.0f) return;
  const float fit = std::min({1.0f, width / natural.x, depth / natural.y});
  if (fit <= scale ? scale - fit < 1e-4f : fit - scale < kGrowSlack) return;
  own.SetLocalScale({fit, fit, 1.0f});
}

}  // namespace engine
