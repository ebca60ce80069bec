#pragma once

// What the autoplay bot sees of the game, read through the game's own components: the hole, the
// objects still on the field, and where on the screen a scene object or a UI button is.

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "app/autoplay_targeting.h"
#include "platform/runtime/handle.h"

namespace engine {
class Button;
class GameObject;
class Runtime;
}  // namespace engine

namespace vantrel {
class FieldLayout;
class HoleParent;
class Obstacle;
}  // namespace vantrel

namespace app {

// The player's hole (the game scene has one); null before the scene is up.
vantrel::HoleParent* FindHole(engine::Runtime& runtime);

// The field of the level being played (the game scene has one); null before the scene is up.
const vantrel::FieldLayout* FindField(engine::Runtime& runtime);

// The hole, its scale and how far its centre can go inside the field's borders.
SeenHole ViewHole(const vantrel::HoleParent& hole, const vantrel::FieldLayout* field);

// An obstacle of the level being played, with what does not change while it rests.
struct WatchedObstacle {
  engine::Handle<vantrel::Obstacle> obstacle;
  std::int64_t id = 0;
  float holeScaleNeeded = 0.0f;
  float value = 0.0f;
};

// Every obstacle of the level being played (looked up once: a level gets no new ones).
std::vector<WatchedObstacle> FindObstacles(engine::Runtime& runtime);

// Those still resting on (or rolling over) the field, where they are now.
std::vector<SeenObstacle> ViewObstacles(const std::vector<WatchedObstacle>& all);

// Where a scene object appears on the screen (pixels from the bottom left), through the main
// camera; empty when there is no camera or the object is behind it.
std::optional<glm::vec2> ScreenPointOf(engine::Runtime& runtime, const engine::GameObject& object);

// The middle of a UI button on the screen.
glm::vec2 ScreenPointOf(const engine::Button& button);

}  // namespace app
