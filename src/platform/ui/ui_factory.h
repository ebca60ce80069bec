#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/runtime/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace engine::ui {

// Where a new UI object goes in its parent (canvas units).
struct Place {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 position{0.0f};
  glm::vec2 size{100.0f};

  // A fixed-size box whose pivot sits at one anchor point of the parent.
  static Place At(const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size) {
    return {anchor, anchor, anchor, position, size};
  }
  // Fills the parent, less a margin on every side.
  static Place Fill(float margin = 0.0f) {
    return {glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.5f), glm::vec2(0.0f),
            glm::vec2(-2.0f * margin)};
  }
};

// Places an existing box.
void Apply(RectTransform& rt, const Place& place);

// A screen canvas (reference 1080 x 1920, matching width and height halfway).
Canvas& CreateCanvas(Scene& scene, std::string name, int sortingOrder = 0);
// An empty UI object (a RectTransform) under parent.
RectTransform& CreateRect(Scene& scene, std::string name, GameObject& parent, const Place& place);
Image& CreateImage(Scene& scene, std::string name, GameObject& parent, const Place& place,
                   const glm::vec4& color, ImageShape shape = ImageShape::Rectangle);
Text& CreateText(Scene& scene, std::string name, GameObject& parent, const Place& place,
                 std::string text, float fontSize, const glm::vec4& color = glm::vec4(1.0f),
                 TextAnchor alignment = TextAnchor::MiddleCenter);
// A rounded button with a centred bold label (its child "Label").
Button& CreateButton(Scene& scene, std::string name, GameObject& parent, const Place& place,
                     std::string label, const glm::vec4& color,
                     const glm::vec4& labelColor = glm::vec4(1.0f));
// A horizontal bar: a rounded background with a "Fill Area/Fill" child and a round "Handle".
Slider& CreateSlider(Scene& scene, std::string name, GameObject& parent, const Place& place,
                     const glm::vec4& background, const glm::vec4& fill);
// A rounded box with a left-aligned "Text" child and a grey "Placeholder".
InputField& CreateInputField(Scene& scene, std::string name, GameObject& parent, const Place& place,
                             std::string placeholder, float fontSize);

}  // namespace engine::ui
