/*
 * Pointer events only set flags or fire onClick; Update turns those flags into a state colour and
 * eases the graphic's tint towards it.
 */
#include "platform/ui/button.h"

#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/canvas_group.h"

namespace engine {

bool Button::IsInteractable() const {
  return interactable && isActiveAndEnabled() && ResolveGroups(gameObject()).interactable;
}

void Button::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::OnPointerDown(const PointerEventData&) {
  if (IsInteractable()) pressed_ = true;
}

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnDisable() {
  pressed_ = hovered_ = false;
  if (Graphic* g = targetGraphic.Get()) g->SetTint(colors.normal);
}

glm::vec4 Button::TargetTint() const {
  // Disabled outranks pressed, which outranks hovered.
  if (!IsInteractable()) return colors.disabled;
  if (pressed_) return colors.pressed;
  if (hovered_) return colors.highlighted;
  return colors.normal;
}

void Button::Update() {
  Graphic* g = targetGraphic.Get();
  if (!g) return;
  const glm::vec4 target = TargetTint();
  const float dt = runtime().time().unscaledDeltaTime;
  // The first tint is set outright; a zero duration also lands here, ahead of the division.
  if (!tintStarted_ || colors.fadeDuration <= 0.0f) {
    g->SetTint(target);
    tintStarted_ = true;
    return;
  }
  // A share of the remaining gap, so the fade slows down: 0.016 s of 0.08 s gives k = 0.2, leaving
  // 0.8 of it, then 0.64.
  const float k = std::min(1.0f, dt / colors.fadeDuration);
  g->SetTint(g->tint() + (target - g->tint()) * k);
}

}  // namespace engine
