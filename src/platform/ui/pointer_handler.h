#pragma once

#include <glm/glm.hpp>

namespace engine {

// Where the pointer is, in screen pixels from the bottom-left.
struct PointerEventData {
  glm::vec2 position{0.0f};
  glm::vec2 pressPosition{0.0f};
};

// Implemented by UI components that react to the pointer (buttons, sliders, input fields). The
// UI system sends the events to the first handler on the hit object or above it.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerEnter(const PointerEventData&) {}
  virtual void OnPointerExit(const PointerEventData&) {}
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  // Keyboard focus (input fields).
  virtual void OnDeselect() {}
};

}  // namespace engine
