#pragma once

#include <memory>

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace engine {

enum class ImageShape { Rectangle, RoundedRectangle, Circle };
enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A coloured rectangle, rounded rectangle or circle, optionally showing a sprite, optionally
// filled only in part (a progress bar or a radial timer).
class Image : public Graphic {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

  ImageShape shape = ImageShape::Rectangle;
  float cornerRadius = 24.0f;  // canvas units, for rounded rectangles
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top,
  // 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) {
    fillAmount_ = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount);
  }

  // The quad this image draws (in its local units), as the renderer gets it.
  OverlayQuad MakeQuad(const UiPaintContext& ctx) const;
  void Paint(UiPaintContext& ctx) override;

 private:
  std::shared_ptr<Sprite> sprite_;
  float fillAmount_ = 1.0f;
};

}  // namespace engine
