#pragma once

#include <glm/glm.hpp>

#include "platform/input/joystick_model.h"
#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace engine {

// A floating stick on a canvas. A press inside this object's rectangle (that no UI element
// takes) centres the stick's background there and shows it; the handle follows the finger within
// the radius. While nobody touches it, the arrows, WASD and the gamepad's left stick drive the
// same output. Direction length is at most 1.
class OnScreenJoystick : public Component {
 public:
  float radius = 150.0f;  // canvas units
  float deadZone = 0.1f;
  bool hideWhenIdle = true;
  Handle<RectTransform> background;  // child placed at the press
  Handle<RectTransform> handle;      // child of background, moved by the finger

  glm::vec2 direction() const;
  float horizontal() const { return direction().x; }
  float vertical() const { return direction().y; }
  bool isDragging() const { return model_.active(); }
  // Zero input and the handle back at the centre (ends a drag in progress).
  void ResetInput();

  // From the input layer, in screen pixels. BeginTouch returns false outside the rectangle.
  bool BeginTouch(const glm::vec2& pixel);
  void DragTouch(const glm::vec2& pixel);
  void EndTouch();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float PixelsPerUnit() const;
  void ShowVisuals(bool shown);
  void PlaceVisuals();

  JoystickModel model_;
};

}  // namespace engine
