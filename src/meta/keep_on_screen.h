#pragma once

namespace engine {
class GameObject;
}

namespace vantrel {

// Moves a UI element under another parent at a sibling index, keeping it where it is on the
// screen (a hint lifts a button above its dark overlay and puts it back the same way).
void ReparentKeepingScreenPlace(engine::GameObject& element, engine::GameObject& parent,
                                int siblingIndex);

}  // namespace vantrel
