#pragma once

#include <glm/glm.hpp>

#include "platform/render/overlay.h"
#include "platform/runtime/component.h"

namespace engine {

class RectTransform;

// What a graphic needs to paint itself.
struct UiPaintContext {
  OverlayList* out = nullptr;
  float alpha = 1.0f;  // from the canvas groups above
};

// Base of visible UI elements: a colour (with alpha) and whether it catches the pointer.
class Graphic : public Component {
 public:
  const glm::vec4& color() const { return color_; }
  void SetColor(const glm::vec4& c) { color_ = c; }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }

  // Colour multiplied in by a button's press and hover states, apart from color().
  const glm::vec4& tint() const { return tint_; }
  void SetTint(const glm::vec4& t) { tint_ = t; }

  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // The colour drawn: colour × tint × inherited alpha.
  glm::vec4 PaintColor(const UiPaintContext& ctx) const {
    glm::vec4 c = color_ * tint_;
    c.a *= ctx.alpha;
    return c;
  }
  virtual void Paint(UiPaintContext& ctx) = 0;

 private:
  glm::vec4 color_{1.0f};
  glm::vec4 tint_{1.0f};
};

}  // namespace engine
