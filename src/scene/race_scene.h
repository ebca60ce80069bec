#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace vantrel {
class HoleParent;
}

namespace scene {

struct GameContent;

// The race's part of the game scene: the fire panel (its registry entry) on the HUD canvas, the
// car spawn points around the hole, the physics layers of the cars, and the race handed to the
// hole. Call after the collect phase is built (it needs the hole) and before the managers.
void BuildRace(engine::Scene& scene, GameContent& content, engine::GameObject& canvas,
               vantrel::HoleParent& hole);

}  // namespace scene
