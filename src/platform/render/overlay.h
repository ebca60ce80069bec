#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Texture;

enum class OverlayShape { Rectangle, RoundedRectangle, Circle };
enum class OverlayFill { None, Horizontal, Vertical, Radial360 };

// One textured, tinted quad drawn over the scene (the UI paints with these). The quad covers
// rect (x, y, width, height) in its own local units; transform takes local units to screen
// pixels (origin bottom-left).
struct OverlayQuad {
  glm::mat4 transform{1.0f};
  glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};
  glm::vec4 color{1.0f};
  const Texture* texture = nullptr;      // nullptr: plain colour
  glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};  // u0, v0 (bottom), u1, v1 (top)
  OverlayShape shape = OverlayShape::Rectangle;
  float cornerRadius = 0.0f;  // local units (rounded rectangle)
  OverlayFill fill = OverlayFill::None;
  int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top;
                       // radial: 0 bottom, 1 right, 2 top, 3 left
  bool fillClockwise = true;
  float fillAmount = 1.0f;
};

using OverlayList = std::vector<OverlayQuad>;

}  // namespace engine
