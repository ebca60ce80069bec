#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace vantrel {
class FieldLayout;
class RaceHandOver;
}  // namespace vantrel

namespace scene {

struct GameContent;

// The race's part of the game scene: the fire panel (its registry entry) on the HUD canvas, the
// car spawn points around the hole, the physics layers of the cars, and the hand-over on the
// hole's object, which it returns for the hole to be made with; the hand-over clears the field's
// backdrop where the track lies. Call once the collect phase's camera is built, before the hole
// component (BuildCollect calls it) and the managers.
vantrel::RaceHandOver& BuildRace(engine::Scene& scene, GameContent& content,
                                 engine::GameObject& canvas, engine::GameObject& hole,
                                 vantrel::FieldLayout& fieldLayout);

}  // namespace scene
