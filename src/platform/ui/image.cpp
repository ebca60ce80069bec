/*
 * Describes an image as one overlay quad. Paint asks MakeQuad for it, drops it if nothing would
 * show, and otherwise appends it to the context's list. The quad borrows the sprite's texture by
 * bare pointer, so the texture must outlive the quad's use.
 */
#include "platform/ui/image.h"

#include "platform/runtime/game_object.h"
#include "platform/ui/rect_transform.h"

namespace engine {

OverlayQuad Image::MakeQuad(const UiPaintContext& ctx) const {
  OverlayQuad q;
  q.transform = transform().localToWorldMatrix();
  if (const RectTransform* rt = rectTransform()) q.rect = rt->rect();
  q.color = PaintColor(ctx);
  if (sprite_ && sprite_->texture) {
    q.texture = sprite_->texture.get();
    q.uv = sprite_->uv;
    if (preserveAspect) {
      const glm::vec2 px = sprite_->pixelSize();
      if (px.x > 0 && px.y > 0 && q.rect.z > 0 && q.rect.w > 0) {
        // The smaller ratio fits the sprite inside the rectangle, centred: 50 x 50 pixels in 200 x
        // 100 give fit 2, size 100 x 100 and 50 units free on either side.
        const float fit = std::min(q.rect.z / px.x, q.rect.w / px.y);
        const glm::vec2 size = px * fit;
        q.rect = {q.rect.x + (q.rect.z - size.x) * 0.5f, q.rect.y + (q.rect.w - size.y) * 0.5f,
                  size.x, size.y};
      }
    }
  }
  // The cast needs ImageShape and OverlayShape to keep matching values.
  q.shape = static_cast<OverlayShape>(shape);
  q.cornerRadius = cornerRadius;
  if (type == ImageType::Filled) {
    q.fill = fillMethod == FillMethod::Horizontal ? OverlayFill::Horizontal
             : fillMethod == FillMethod::Vertical ? OverlayFill::Vertical
                                                  : OverlayFill::Radial360;
    q.fillOrigin = fillOrigin;
    q.fillClockwise = fillClockwise;
    q.fillAmount = fillAmount_;
  }
  return q;
}

void Image::Paint(UiPaintContext& ctx) {
  if (type == ImageType::Filled && fillAmount_ <= 0.0f) return;
  OverlayQuad q = MakeQuad(ctx);
  if (q.color.a <= 0.0f || q.rect.z <= 0.0f || q.rect.w <= 0.0f) return;
  ctx.out->push_back(q);
}

}  // namespace engine
