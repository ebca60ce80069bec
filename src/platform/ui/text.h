#pragma once

#include <memory>
#include <string>

#include "platform/render/texture.h"
#include "platform/ui/font_cache.h"
#include "platform/ui/graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// A text label in DejaVu Sans. It is rasterised at the pixel size it will be shown at (font size
// × canvas scale × object scale) and drawn pixel-aligned, so it stays crisp at any size.
class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }

  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = false;  // break lines at the rectangle's width
  // A line wider than the rectangle is drawn at the smaller size that fits it (counters whose
  // digits grow, names typed by the player); otherwise it is drawn at its size and may overflow.
  bool shrinkToFit = false;

  bool outline = false;
  glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 0.6f};
  float outlineWidth = 3.0f;  // canvas units
  bool shadow = false;
  glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.35f};
  glm::vec2 shadowOffset{3.0f, -4.0f};  // canvas units

  void Paint(UiPaintContext& ctx) override;
  // The last rasterised size in pixels (0, 0 before the first paint).
  glm::ivec2 rasterSize() const;

 private:
  struct Raster {
    std::string text;
    int requestedSize = 0, pixelSize = 0, outline = 0, wrapWidth = 0, fitWidth = 0;
    FontStyle style = FontStyle::Normal;
    TextAlignX align = TextAlignX::Center;
    std::shared_ptr<Texture> fill, edge;
  };
  // Renders at pixelSize, or smaller when fitWidth (pixels, 0: any) is narrower than the line.
  void Rasterise(int pixelSize, int outlinePx, int wrapWidth, int fitWidth, TextAlignX align);

  std::string text_;
  float fontSize_ = 48.0f;
  Raster raster_;
};

}  // namespace engine
