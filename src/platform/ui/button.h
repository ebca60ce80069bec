#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/signal.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handler.h"

namespace engine {

// Tints of a pressable element's graphic by state (multiplied with the graphic's own colour).
struct ColorBlock {
  glm::vec4 normal{1.0f};
  glm::vec4 highlighted{0.95f, 0.95f, 0.95f, 1.0f};
  glm::vec4 pressed{0.80f, 0.80f, 0.80f, 1.0f};
  glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
  float fadeDuration = 0.08f;  // real seconds
};

// A pressable element: a press that is released over it clicks it.
class Button : public Component, public PointerHandler {
 public:
  Signal<> onClick;
  ColorBlock colors;
  bool interactable = true;
  // The graphic the state tints go to (default: the graphic on this object).
  Handle<Graphic> targetGraphic;

  // Own flag, enabled, and the canvas groups above.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }
  bool isHovered() const { return hovered_; }

  void OnPointerEnter(const PointerEventData&) override { hovered_ = true; }
  void OnPointerExit(const PointerEventData&) override { hovered_ = false; }
  void OnPointerDown(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData&) override { pressed_ = false; }
  void OnPointerClick(const PointerEventData&) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  glm::vec4 TargetTint() const;
  bool pressed_ = false;
  bool hovered_ = false;
  bool tintStarted_ = false;
};

}  // namespace engine
