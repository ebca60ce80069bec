/*
 * Works out how many pixels one canvas unit takes, then stores that scale and fits the canvas
 * transform to the screen in pixel coordinates.
 */
#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/runtime/game_object.h"
#include "platform/ui/rect_transform.h"

namespace engine {

float Canvas::ScaleFor(const Screen& screen) const {
  // The floor keeps Layout from dividing by zero.
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return std::max(constantScaleFactor, 1e-4f);
  const float w = static_cast<float>(std::max(screen.width, 1));
  const float h = static_cast<float>(std::max(screen.height, 1));
  const float logW = std::log2(w / std::max(referenceResolution.x, 1.0f));
  const float logH = std::log2(h / std::max(referenceResolution.y, 1.0f));
  const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Blending logs lets opposite ratios cancel: width doubled and height halved give 1 and -1, so m
  // = 0.5 yields scale 1, not the 1.25 of a plain average.
  return std::exp2(logW + (logH - logW) * m);
}

bool Canvas::isRootCanvas() const {
  for (const GameObject* go = gameObject().parent(); go; go = go->parent()) {
    if (go->GetComponent<Canvas>()) return false;
  }
  return true;
}

void Canvas::Layout(const Screen& screen) {
  scale_ = ScaleFor(screen);
  size_ = glm::vec2(static_cast<float>(screen.width), static_cast<float>(screen.height)) / scale_;
  Transform& t = transform();
  glm::vec3 parentScale(1.0f);
  if (const Transform* p = t.parent()) parentScale = p->lossyScale();
  const RectTransform* rt = GetComponent<RectTransform>();
  const glm::vec2 pivot = rt ? rt->pivot() : glm::vec2(0.5f);
  const glm::vec2 pixels(static_cast<float>(screen.width), static_cast<float>(screen.height));
  t.SetPositionAndRotation(glm::vec3(pivot * pixels, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // Cancels the parent's scale: scale_ 2 under a parent at 4 needs a local 0.5.
  t.SetLocalScale(glm::vec3(scale_) / parentScale);
}

}  // namespace engine
