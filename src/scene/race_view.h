#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace vantrel {
class CameraDirector;
}

namespace scene {

class ChannelWiring;
struct RaceTuning;

// The race camera on the camera rig (its sense of speed, the rival it keeps in the picture, its
// stop before the finish arch) and, on the game canvas, the markers at the screen's edge for the
// rivals out of view.
void BuildRaceView(engine::Scene& scene, engine::GameObject& canvas,
                   vantrel::CameraDirector& director, const ChannelWiring& wiring,
                   const RaceTuning& tuning);

}  // namespace scene
