#pragma once

#include <glm/vec3.hpp>

#include "platform/runtime/game_object.h"

namespace scene {

class ChannelWiring;

// Where the start pad lies: just in front of the hole, which starts at the level's origin.
inline constexpr glm::vec3 kStartPadCentre{0.0f, 0.0f, -2.15f};
inline constexpr glm::vec3 kStartPadSize{2.9f, 0.12f, 1.45f};
// The middle of the play sign on the pad's top, from the pad's centre; the sign is 0.5 across.
inline constexpr glm::vec3 kPlaySignPoint{-1.02f, kStartPadSize.y, 0.0f};

// The tappable start object in front of the hole: a round pad with a play sign that breathes
// gently, named "StartButton", and the "TAP TO PLAY" label that the HUD keeps on it while it is
// shown. A press on it starts the level and the same finger steers at once.
engine::GameObject& BuildStartObject(engine::Scene& scene, const ChannelWiring& wiring,
                                     engine::GameObject& canvas);

}  // namespace scene
