#pragma once

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace vantrel {
struct ObstacleKind;
}

namespace scene {

// Gives go the look of an obstacle kind: all its parts in one mesh placed around the kind's
// body centre (the collider's centre), one submesh and one material per part, so an object of
// the kind draws with a single renderer. Every object of a kind shares one mesh and its
// materials; kind must outlive them.
engine::MeshRenderer& AddKindRenderer(engine::GameObject& go, const vantrel::ObstacleKind& kind);

}  // namespace scene
