#pragma once

#include <functional>

namespace engine {
class GameObject;
class Scene;
class TemplateRegistry;
class Transform;
}  // namespace engine

namespace vantrel {
class FieldLayout;
class HoleParent;
class RaceHandOver;
}  // namespace vantrel

namespace scene {

struct GameContent;

// The collect phase in the game scene: the field (flat and cut ground, borders, score trigger,
// destructive surface), the hole with its trigger volumes, magnet, timer and look, the camera
// rig and the HUD pieces (timer, growth fill, joystick, steering hint, notices). canvas is the
// game's HUD canvas; the first level's steering hint points at the start object. buildRace
// builds the race the hole hands over to, on the hole's object and with the field's layout,
// before the hole is made with it. Call before the managers are built; they refer to the hole it
// returns.
using RaceBuilder = std::function<vantrel::RaceHandOver&(engine::GameObject& hole,
                                                         vantrel::FieldLayout& fieldLayout)>;
vantrel::HoleParent& BuildCollect(engine::Scene& scene, GameContent& content,
                                  engine::GameObject& canvas, engine::Transform& startObject,
                                  const RaceBuilder& buildRace);

// The templates the collect phase creates at run time: every obstacle kind, what each kind
// fires into the car, and the size-up notice. content must outlive the registry.
void RegisterCollectTemplates(engine::TemplateRegistry& registry, const GameContent& content);

}  // namespace scene
