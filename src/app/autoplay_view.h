#pragma once

// What the autoplay bot sees of the game, read through the game's own components: the hole, the
// objects still on the field, and where on the screen a scene object or a UI button is.

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "app/autoplay_targeting.h"

namespace engine {
class Button;
class GameObject;
class Runtime;
}  // namespace engine

namespace VANTREL {
class HoleParent;
}

namespace app {

// The hole, its scale and how far its centre can go inside the field's borders.
SeenHole ViewHole(engine::Runtime& runtime, const VANTREL::HoleParent& hole);

// Every obstacle still resting on (or rolling over) the field.
std::vector<SeenObstacle> ViewObstacles(engine::Runtime& runtime);

// Where a scene object appears on the screen (pixels from the bottom left), through the main
// camera; empty when there is no camera or the object is behind it.
std::optional<glm::vec2> ScreenPointOf(engine::Runtime& runtime, const engine::GameObject& object);

// The middle of a UI button on the screen.
glm::vec2 ScreenPointOf(const engine::Button& button);

}  // namespace app
