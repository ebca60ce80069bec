#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/input/on_screen_joystick.h"
#include "platform/ui/ui_factory.h"

// The UI shapes the scenes build again and again, on top of the engine's UI factory.
namespace scene {

// The joystick's touch area: the canvas from its bottom up to `top` (a share of its height), with
// a round background and handle that let taps through to the area.
engine::OnScreenJoystick& CreateJoystick(engine::Scene& scene, engine::GameObject& canvas,
                                         float top);

// A rounded rectangle: a panel, a card, a pill, a track.
engine::Image& CreateRoundedImage(engine::Scene& scene, std::string name,
                                  engine::GameObject& parent, const engine::ui::Place& place,
                                  const glm::vec4& color, float cornerRadius);

// A circle over its parent, less a margin, that fills round from the top: a clock, a ring.
engine::Image& CreateRadialFill(engine::Scene& scene, std::string name, engine::GameObject& parent,
                                float margin, const glm::vec4& color);

// Gives a button the game's press feedback: the button cue and its soft haptic
// (GameAudio::Button, the run's sound service) on every click, before the click's own work.
void AddButtonFeedback(engine::Button& button);

// A button of the game: the engine's rounded button with a bold label, which plays the button cue
// and its soft haptic (AudioManager::Button) on every click, before the click's own work. Every
// button of the game is made here, so each one sounds and feels the same.
engine::Button& CreateGameButton(engine::Scene& scene, std::string name, engine::GameObject& parent,
                                 const engine::ui::Place& place, std::string label,
                                 const glm::vec4& color,
                                 const glm::vec4& labelColor = glm::vec4(1.0f));

// A label in bold.
engine::Text& CreateBoldText(engine::Scene& scene, std::string name, engine::GameObject& parent,
                             const engine::ui::Place& place, std::string text, float fontSize,
                             const glm::vec4& color,
                             engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

}  // namespace scene
