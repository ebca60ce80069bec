/*
 * Turns touch points, keys and stick readings into direction vectors no longer than 1. Begin fixes
 * the centre, Drag measures from it and does nothing unless a touch is active, and End zeroes the
 * offset.
 */
#include "platform/input/joystick_model.h"

#include <algorithm>

namespace engine {

glm::vec2 ApplyDeadZone(const glm::vec2& raw, float deadZone) {
  const float len = glm::length(raw);
  // The 0.99 cap keeps the divisor below above zero.
  deadZone = std::clamp(deadZone, 0.0f, 0.99f);
  if (len <= deadZone || len <= 0.0f) return glm::vec2(0.0f);
  // With a dead zone of 0.2, a length of 0.6 gives 0.5.
  const float scaled = std::min((len - deadZone) / (1.0f - deadZone), 1.0f);
  return raw / len * scaled;
}

glm::vec2 KeyDirection(bool left, bool right, bool up, bool down) {
  const glm::vec2 d(static_cast<float>(right) - static_cast<float>(left),
                    static_cast<float>(up) - static_cast<float>(down));
  const float len = glm::length(d);
  // Opposite keys cancel to zero, which can't be normalized.
  return len > 0.0f ? d / len : d;
}

void JoystickModel::Begin(const glm::vec2& point) {
  active_ = true;
  center_ = point;
  offset_ = glm::vec2(0.0f);
}

void JoystickModel::Drag(const glm::vec2& point) {
  if (!active_) return;
  offset_ = point - center_;
  const float len = glm::length(offset_);
  if (radius > 0.0f && len > radius) offset_ *= radius / len;
}

void JoystickModel::End() {
  active_ = false;
  offset_ = glm::vec2(0.0f);
}

glm::vec2 JoystickModel::output() const {
  if (!active_ || radius <= 0.0f) return glm::vec2(0.0f);
  return ApplyDeadZone(offset_ / radius, deadZone);
}

}  // namespace engine
