/*
 * Feeds touches into model_ and mirrors the model's state onto the background and handle. A touch
 * runs BeginTouch, DragTouch and EndTouch, and each changes the model before the visuals, since
 * PlaceVisuals reads the model. With no touch active, direction() falls back to what Input
 * reports.
 */
#include "platform/input/on_screen_joystick.h"

#include "platform/input/input.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

namespace engine {

void OnScreenJoystick::OnEnable() {
  if (Input* input = runtime().GetService<Input>()) input->Register(*this);
  ResetInput();
}

void OnScreenJoystick::OnDisable() {
  if (Input* input = runtime().GetService<Input>()) input->Unregister(*this);
  ResetInput();
}

float OnScreenJoystick::PixelsPerUnit() const {
  // The first column's length is the world scale along local x: a scale of 2 turns a radius of 150
  // into 300 pixels.
  return glm::length(glm::vec3(transform().localToWorldMatrix()[0]));
}

glm::vec2 OnScreenJoystick::direction() const {
  if (!isActiveAndEnabled()) return glm::vec2(0.0f);
  if (model_.active()) return model_.output();
  if (const Input* input = runtime().GetService<Input>()) {
    const glm::vec2 stick = input->gamepadStick();
    // A stick off centre wins over the keys; the two are not added.
    if (stick != glm::vec2(0.0f)) return stick;
    return input->keyDirection();
  }
  return glm::vec2(0.0f);
}

void OnScreenJoystick::ResetInput() {
  model_.End();
  PlaceVisuals();
  ShowVisuals(!hideWhenIdle);
}

bool OnScreenJoystick::BeginTouch(const glm::vec2& pixel) {
  const RectTransform* area = GetComponent<RectTransform>();
  // Without a RectTransform there is no area to test, so a press anywhere is taken.
  if (area && !area->ContainsScreenPoint(pixel)) return false;
  model_.radius = radius * PixelsPerUnit();
  model_.deadZone = deadZone;
  model_.Begin(pixel);
  PlaceVisuals();
  ShowVisuals(true);
  return true;
}

void OnScreenJoystick::DragTouch(const glm::vec2& pixel) {
  model_.Drag(pixel);
  PlaceVisuals();
}

void OnScreenJoystick::EndTouch() {
  ResetInput();
}

void OnScreenJoystick::PlaceVisuals() {
  RectTransform* area = GetComponent<RectTransform>();
  RectTransform* back = background.Get();
  // Skipped once the touch has ended, so the background stays where the last press put it.
  if (area && back && model_.active()) {
    back->SetAnchors(area->pivot(), area->pivot());
    back->SetAnchoredPosition(area->ScreenToLocal(model_.center()));
  }
  if (RectTransform* h = handle.Get()) {
    const float ppu = PixelsPerUnit();
    // The model works in pixels, so its offset is divided back into canvas units; a zero scale
    // centres the handle instead of dividing by zero.
    h->SetAnchoredPosition(ppu > 0.0f ? model_.handleOffset() / ppu : glm::vec2(0.0f));
  }
}

void OnScreenJoystick::ShowVisuals(bool shown) {
  for (RectTransform* rt : {background.Get(), handle.Get()}) {
    if (!rt) continue;
    for (Graphic* g : rt->gameObject().GetComponents<Graphic>()) g->SetEnabled(shown);
  }
}

}  // namespace engine
