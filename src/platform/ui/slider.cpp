/*
 * Keeps a number between two limits and shows it by moving the anchors of a fill and a handle.
 * DragTo runs the other way, from a screen pixel to a fraction of the track and then to a value.
 * SetValue and SetValueWithoutNotify both clamp and redraw, but the first also raises
 * onValueChanged when the value changes.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/runtime/game_object.h"
#include "platform/ui/canvas_group.h"

namespace engine {

float Slider::Clamp(float v) const {
  // Sorted because std::clamp needs lo <= hi, while min_ may be above max_ in a slider that counts
  // down.
  const float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetMinValue(float v) {
  min_ = v;
  // Fits the current value to the new limit, which can raise onValueChanged.
  SetValue(value_);
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  SetValue(value_);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  const float next = Clamp(v);
  const bool changed = next != value_;
  value_ = next;
  // Value and visuals are up to date before listeners run, so they can read the slider.
  UpdateVisuals();
  if (changed) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamp(v);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // Equal limits would divide by zero. Swapped ones work: min 10, max 0 and value 7 give 0.3.
  if (max_ == min_) return 0.0f;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

bool Slider::IsInteractable() const {
  return interactable && isActiveAndEnabled() && ResolveGroups(gameObject()).interactable;
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  const bool vertical =
      direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  const bool reversed =
      direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  const int axis = vertical ? 1 : 0;
  if (RectTransform* fill = fillRect.Get()) {
    glm::vec2 lo(0.0f), hi(1.0f);
    // The fill grows from the far end: t = 0.3 spans 0.7 to 1.
    if (reversed)
      lo[axis] = 1.0f - t;
    else
      hi[axis] = t;
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect.Get()) {
    glm::vec2 lo(0.0f), hi(1.0f);
    // Equal anchors on the sliding axis make the handle a moving point there, with its length from
    // sizeDelta; on the other axis it stretches with its parent.
    lo[axis] = hi[axis] = reversed ? 1.0f - t : t;
    handle->SetAnchors(lo, hi);
  }
}

void Slider::DragTo(const glm::vec2& pixel) {
  if (!IsInteractable()) return;
  // The area the fill moves in: the fill's parent, else this object.
  const RectTransform* area = nullptr;
  if (RectTransform* fill = fillRect.Get()) area = fill->parentRect();
  if (!area) area = GetComponent<RectTransform>();
  if (!area) return;
  const glm::vec2 local = area->ScreenToLocal(pixel);
  const glm::vec4 r = area->rect();
  const bool vertical =
      direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  // Distance from the area's low edge over its length: x 20 in an area from -100, 200 wide, gives
  // 0.6, or 0.4 once reversed. The tiny minimum avoids dividing by zero in an empty area.
  float t =
      vertical ? (local.y - r.y) / std::max(r.w, 1e-4f) : (local.x - r.x) / std::max(r.z, 1e-4f);
  if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom)
    t = 1.0f - t;
  SetNormalizedValue(std::clamp(t, 0.0f, 1.0f));
}

}  // namespace engine
