#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/runtime/component.h"

namespace engine {

class Canvas;

// Places a UI object inside its parent's rectangle, in canvas units: the anchors are fractions of
// the parent rectangle, the pivot a fraction of this one, the anchored position the pivot's offset
// from the anchor point, and sizeDelta what the size adds to the anchors' span. The layout writes
// the result into the object's transform (so rotation and scale of the transform apply, and world
// positions are screen pixels); a transform moved from outside moves the anchored position along.
class RectTransform : public Component {
 public:
  const glm::vec2& anchorMin() const { return anchorMin_; }
  const glm::vec2& anchorMax() const { return anchorMax_; }
  const glm::vec2& pivot() const { return pivot_; }
  glm::vec2 anchoredPosition() const { return glm::vec2(anchoredPosition_); }
  const glm::vec3& anchoredPosition3D() const { return anchoredPosition_; }
  const glm::vec2& sizeDelta() const { return sizeDelta_; }

  void SetAnchorMin(const glm::vec2& v);
  void SetAnchorMax(const glm::vec2& v);
  void SetAnchors(const glm::vec2& min, const glm::vec2& max);
  void SetPivot(const glm::vec2& v);
  void SetAnchoredPosition(const glm::vec2& v);
  void SetAnchoredPosition3D(const glm::vec3& v);
  void SetSizeDelta(const glm::vec2& v);

  // Size in canvas units.
  glm::vec2 size() const;
  // x, y (bottom-left corner relative to the pivot), width, height, in local units.
  glm::vec4 rect() const;
  RectTransform* parentRect() const;
  // The root canvas this object is drawn on (nullptr when none).
  Canvas* canvas() const;

  // Screen pixels of the four corners (bottom-left, top-left, top-right, bottom-right).
  std::array<glm::vec2, 4> screenCorners() const;
  // Screen pixels of the middle of the rectangle, where a finger presses it.
  glm::vec2 screenCenter() const;
  bool ContainsScreenPoint(const glm::vec2& pixel) const;
  // A screen point in this rectangle's local units (pivot at the origin).
  glm::vec2 ScreenToLocal(const glm::vec2& pixel) const;

  // Writes the placement into the transform (the UI system runs it every frame, parents first).
  void ApplyLayout();

 private:
  // What the layout reads of the hierarchy: the parent's rectangle and whether this object is
  // a root canvas. Looked up again only after the scene's structure changed.
  struct Links {
    std::uint64_t version = 0;
    RectTransform* parentRect = nullptr;
    const Canvas* rootCanvas = nullptr;  // this object's canvas, when it is a root canvas
  };
  const Links& links() const;

  mutable Links links_;
  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec3 anchoredPosition_{0.0f};
  glm::vec2 sizeDelta_{100.0f};
  glm::vec3 writtenLocal_{0.0f};
  bool written_ = false;
};

}  // namespace engine
