#pragma once

#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/signal.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, shown by stretching a fill rectangle and moving a
// handle; dragging on it sets the value when it is interactable.
class Slider : public Component, public PointerHandler {
 public:
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  bool interactable = true;
  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;
  Signal<float> onValueChanged;

  float value() const { return value_; }
  // Clamps (and rounds for whole numbers); raises onValueChanged when the value changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * t); }

  bool IsInteractable() const;
  void OnPointerDown(const PointerEventData& e) override { DragTo(e.position); }
  void OnDrag(const PointerEventData& e) override { DragTo(e.position); }

  // Puts the fill and handle where the value says.
  void UpdateVisuals();

 protected:
  void OnEnable() override { UpdateVisuals(); }

 private:
  float Clamp(float v) const;
  void DragTo(const glm::vec2& pixel);

  float min_ = 0.0f;
  float max_ = 1.0f;
  float value_ = 0.0f;
};

}  // namespace engine
