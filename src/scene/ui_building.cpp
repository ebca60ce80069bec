/*
 * Wraps the engine's UI factory to build the game's recurring widgets. Each function creates its
 * element through the factory, sets what the factory call does not take, and returns a reference
 * so the caller can go on adjusting it. CreateGameButton also passes its button through
 * AddButtonFeedback, which needs the audio service to be registered already.
 */
#include "scene/ui_building.h"

#include <utility>

#include "feedback/game_audio.h"
#include "platform/runtime/runtime.h"
#include "scene/colour.h"

namespace scene {

using engine::ui::Place;

engine::OnScreenJoystick& CreateJoystick(engine::Scene& scene, engine::GameObject& canvas,
                                         float top) {
  // The area is anchored to shares of the canvas, so it scales with it: a `top` of 0.5 covers the
  // lower half at any resolution.
  engine::RectTransform& zone = engine::ui::CreateRect(
      scene, "Joystick", canvas,
      {glm::vec2(0.0f), glm::vec2(1.0f, top), glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(0.0f)});
  auto& stick = zone.gameObject().AddComponent<engine::OnScreenJoystick>();
  engine::Image& base = engine::ui::CreateImage(
      scene, "Background", zone.gameObject(), Place::At(glm::vec2(0.5f), {}, glm::vec2(300.0f)),
      Rgb(255, 255, 255, 0.35f), engine::ImageShape::Circle);
  base.raycastTarget = false;
  // A child of the background, so it is placed relative to that circle and moves along with it. At
  // rest, 85 units separate the two rims: half of 300 less 130.
  engine::Image& knob = engine::ui::CreateImage(
      scene, "Handle", base.gameObject(), Place::At(glm::vec2(0.5f), {}, glm::vec2(130.0f)),
      Rgb(255, 255, 255, 0.9f), engine::ImageShape::Circle);
  knob.raycastTarget = false;
  // The stick was added before its images existed, so its references are filled in here.
  stick.background = base.rectTransform();
  stick.handle = knob.rectTransform();
  return stick;
}

engine::Image& CreateRoundedImage(engine::Scene& scene, std::string name,
                                  engine::GameObject& parent, const Place& place,
                                  const glm::vec4& color, float cornerRadius) {
  engine::Image& image = engine::ui::CreateImage(scene, std::move(name), parent, place, color,
                                                 engine::ImageShape::RoundedRectangle);
  image.cornerRadius = cornerRadius;
  return image;
}

engine::Image& CreateRadialFill(engine::Scene& scene, std::string name, engine::GameObject& parent,
                                float margin, const glm::vec4& color) {
  engine::Image& fill = engine::ui::CreateImage(scene, std::move(name), parent, Place::Fill(margin),
                                                color, engine::ImageShape::Circle);
  // Sets how the circle fills but not how much of it: the amount is left to the caller.
  fill.type = engine::ImageType::Filled;
  fill.fillMethod = engine::FillMethod::Radial360;
  fill.fillOrigin = 2;  // the top
  return fill;
}

// Looks the audio service up once, here, and not on each click. The listener keeps a plain pointer
// to it, so the service must outlive the button.
void AddButtonFeedback(engine::Button& button) {
  button.onClick.AddPersistent([audio = &button.runtime().RequireService<vantrel::GameAudio>(
                                    "a game button")] { audio->Button(); });
}

engine::Button& CreateGameButton(engine::Scene& scene, std::string name, engine::GameObject& parent,
                                 const Place& place, std::string label, const glm::vec4& color,
                                 const glm::vec4& labelColor) {
  engine::Button& button = engine::ui::CreateButton(scene, std::move(name), parent, place,
                                                    std::move(label), color, labelColor);
  // Bound before the button is returned, so listeners the caller adds to onClick are registered
  // after the feedback.
  AddButtonFeedback(button);
  return button;
}

engine::Text& CreateBoldText(engine::Scene& scene, std::string name, engine::GameObject& parent,
                             const Place& place, std::string text, float fontSize,
                             const glm::vec4& color, engine::TextAnchor alignment) {
  engine::Text& label = engine::ui::CreateText(scene, std::move(name), parent, place,
                                               std::move(text), fontSize, color, alignment);
  label.fontStyle = engine::FontStyle::Bold;
  return label;
}

}  // namespace scene
