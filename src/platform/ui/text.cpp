/*
 * Turns a label into textured quads. Paint converts the label's local sizes to screen pixels, has
 * Rasterise render the bitmaps or keep the cached ones, then pushes shadow, outline and fill in
 * that order so the fill ends up on top. Colours are applied to the quads and not to the bitmaps,
 * so fading or recolouring a label needs no new render. The quads point at textures owned by
 * raster_, so those must stay in place until the overlay list has been drawn.
 */
#include "platform/ui/text.h"

#include <cmath>

#include "platform/runtime/clamp_to_int.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {

TextAlignX AlignX(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft:
      return TextAlignX::Left;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return TextAlignX::Right;
    default:
      return TextAlignX::Center;
  }
}

// 0 bottom, 0.5 middle, 1 top.
float AlignY(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::UpperCenter:
    case TextAnchor::UpperRight:
      return 1.0f;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
      return 0.0f;
    default:
      return 0.5f;
  }
}

}  // namespace

glm::ivec2 Text::rasterSize() const {
  if (!raster_.fill) return {0, 0};
  return {raster_.fill->width(), raster_.fill->height()};
}

void Text::Rasterise(int pixelSize, int outlinePx, int wrapWidth, int fitWidth, TextAlignX align) {
  // The key holds the requested size, not the one finally used. Comparing with a size already
  // shrunk to fit would never match, and the text would be rendered again on each paint.
  if (raster_.fill && raster_.text == text_ && raster_.requestedSize == pixelSize &&
      raster_.outline == outlinePx && raster_.wrapWidth == wrapWidth &&
      raster_.fitWidth == fitWidth && raster_.style == fontStyle && raster_.align == align) {
    return;
  }
  FontCache& fonts = FontCache::Get();
  raster_.text = text_;
  raster_.requestedSize = pixelSize;
  raster_.outline = outlinePx;
  raster_.wrapWidth = wrapWidth;
  raster_.fitWidth = fitWidth;
  raster_.style = fontStyle;
  raster_.align = align;
  Bitmap fill = fonts.Render(text_, fontStyle, pixelSize, 0, wrapWidth, align);
  // A size of 40 that comes out 400 wide for a fitWidth of 300 is rendered again at 40 * 300 / 400
  // = 30. The division rounds down, towards the narrower side.
  if (fitWidth > 0 && fill.width > fitWidth) {
    // Glyph widths scale with the size: one smaller render fits, give or take a pixel.
    pixelSize = std::max(1, pixelSize * fitWidth / fill.width);
    fill = fonts.Render(text_, fontStyle, pixelSize, 0, wrapWidth, align);
  }
  raster_.pixelSize = pixelSize;
  raster_.fill = std::make_shared<Texture>(std::move(fill));
  // Dropped first, so that a label whose outline was switched off does not keep painting the old
  // one.
  raster_.edge.reset();
  if (outlinePx > 0) {
    raster_.edge = std::make_shared<Texture>(
        fonts.Render(text_, fontStyle, pixelSize, outlinePx, wrapWidth, align));
  }
}

void Text::Paint(UiPaintContext& ctx) {
  if (text_.empty() || fontSize_ <= 0.0f) return;
  const RectTransform* rt = rectTransform();
  const glm::vec4 r = rt ? rt->rect() : glm::vec4(0.0f);
  const glm::mat4 world = transform().localToWorldMatrix();
  // Pixels per local unit, from the transform's vertical axis.
  const float pixelScale = glm::length(glm::vec3(world[1]));
  // Also keeps the divisions by pixelScale below away from zero.
  if (pixelScale <= 1e-4f) return;
  // A glyph and a line are at most a few screens big, whatever the scale.
  constexpr int kMostPixels = 16384;
  const int pixelSize = engine::ClampToInt(std::round(fontSize_ * pixelScale), 0, 2048);
  if (pixelSize <= 0) return;
  const int outlinePx =
      outline ? engine::ClampToInt(std::round(outlineWidth * pixelScale), 1, 256) : 0;
  // Zero means no wrapping, so a collapsed rectangle is clamped to 1 to keep it from reading as
  // unlimited. The same holds for fitWidth.
  const int wrapWidth = wrap ? engine::ClampToInt(r.z * pixelScale, 1, kMostPixels) : 0;
  const int fitWidth =
      shrinkToFit && !wrap ? engine::ClampToInt(r.z * pixelScale, 1, kMostPixels) : 0;
  const TextAlignX ax = AlignX(alignment);
  Rasterise(pixelSize, outlinePx, wrapWidth, fitWidth, ax);
  if (!raster_.fill || raster_.fill->bitmap().empty()) return;

  const glm::vec2 size = glm::vec2(raster_.fill->width(), raster_.fill->height()) / pixelScale;
  const float fx = ax == TextAlignX::Left ? 0.0f : ax == TextAlignX::Center ? 0.5f : 1.0f;
  // The spare room is shared out by alignment: a rectangle from -100, 200 wide, with centred text
  // 80 wide starts it at -100 + 120 * 0.5 = -40. Text that is too wide makes the room negative, so
  // right-aligned text overflows to the left.
  glm::vec2 origin(r.x + (r.z - size.x) * fx, r.y + (r.w - size.y) * AlignY(alignment));
  // Land the bitmap on whole pixels when the text is not rotated, so glyphs stay sharp.
  const bool upright = std::abs(world[0][1]) < 1e-4f && std::abs(world[1][0]) < 1e-4f;
  if (upright) {
    const glm::vec2 screen = glm::vec2(world * glm::vec4(origin, 0.0f, 1.0f));
    origin += (glm::round(screen) - screen) / pixelScale;
  }

  const glm::vec4 color = PaintColor(ctx);
  auto push = [&](const Texture& tex, const glm::vec2& at, const glm::vec4& c) {
    OverlayQuad q;
    q.transform = world;
    q.rect = {at, glm::vec2(tex.width(), tex.height()) / pixelScale};
    q.color = c;
    q.texture = &tex;
    ctx.out->push_back(q);
  };
  const float edge = static_cast<float>(outlinePx) / pixelScale;
  if (shadow) {
    const glm::vec2 offset = glm::round(shadowOffset * pixelScale) / pixelScale;
    glm::vec4 sc = shadowColor;
    sc.a *= color.a;
    // The outline bitmap has a border around the glyphs, so it starts one outline width further
    // left and down to line up with the fill.
    if (raster_.edge) {
      push(*raster_.edge, origin - glm::vec2(edge) + offset, sc);
    } else {
      push(*raster_.fill, origin + offset, sc);
    }
  }
  if (raster_.edge) {
    glm::vec4 oc = outlineColor;
    oc.a *= color.a;
    push(*raster_.edge, origin - glm::vec2(edge), oc);
  }
  push(*raster_.fill, origin, color);
}

}  // namespace engine
