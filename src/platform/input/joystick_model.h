#pragma once

#include <glm/glm.hpp>

namespace engine {

// Scales a stick reading so that inside the dead zone it is zero and beyond it grows from 0 to 1;
// the result never exceeds length 1.
glm::vec2 ApplyDeadZone(const glm::vec2& raw, float deadZone);

// The direction of held direction keys, unit length (or zero).
glm::vec2 KeyDirection(bool left, bool right, bool up, bool down);

// The maths of a floating touch stick: it centres where the finger goes down, the handle follows
// the finger but stays within the radius, and the output is the handle offset over the radius
// after the dead zone.
class JoystickModel {
 public:
  float radius = 100.0f;  // in the units of the points passed in
  float deadZone = 0.1f;  // fraction of the radius

  void Begin(const glm::vec2& point);
  void Drag(const glm::vec2& point);
  void End();

  bool active() const { return active_; }
  const glm::vec2& center() const { return center_; }
  const glm::vec2& handleOffset() const { return offset_; }
  glm::vec2 output() const;

 private:
  bool active_ = false;
  glm::vec2 center_{0.0f};
  glm::vec2 offset_{0.0f};
};

}  // namespace engine
