#pragma once

#include "platform/runtime/game_object.h"

namespace scene {

class ChannelWiring;

// The tappable start object in front of the hole: a round pad with a play sign that breathes
// gently, named "StartButton", and the "TAP TO PLAY" label that the HUD keeps on it while it is
// shown. A press on it starts the level and the same finger steers at once.
engine::GameObject& BuildStartObject(engine::Scene& scene, const ChannelWiring& wiring,
                                     engine::GameObject& canvas);

}  // namespace scene
