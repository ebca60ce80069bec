#pragma once

#include <glm/glm.hpp>

#include "platform/render/screen.h"
#include "platform/runtime/component.h"

namespace engine {

enum class CanvasScaleMode {
  ConstantPixelSize,    // one canvas unit is scaleFactor pixels
  ScaleWithScreenSize,  // the reference resolution is fitted to the screen
};

// The root of a screen overlay UI. Needs a RectTransform on its object; it covers the whole
// screen, its children are placed inside it, and canvases draw in ascending sorting order.
class Canvas : public Component {
 public:
  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  // 0 fits the width, 1 the height, in between blends them (in log space).
  float matchWidthOrHeight = 0.5f;
  float constantScaleFactor = 1.0f;

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // Pixels per canvas unit for a screen.
  float ScaleFor(const Screen& screen) const;
  float scaleFactor() const { return scale_; }
  // The canvas size in canvas units (the screen divided by the scale).
  glm::vec2 size() const { return size_; }
  // True for a canvas with no canvas above it.
  bool isRootCanvas() const;

  // Covers the screen: sets the scale and size and places the object's transform.
  void Layout(const Screen& screen);

 private:
  int sortingOrder_ = 0;
  float scale_ = 0.5f;
  glm::vec2 size_{1080.0f, 1920.0f};
};

}  // namespace engine
