#pragma once

namespace engine {
class Scene;
}

namespace vantrel {

// Names of demo objects that tests look for.
inline constexpr const char* kDemoPlayer = "Player";
inline constexpr const char* kDemoMarkerBox = "Coral Box";

// A small scene that shows the front end: a ground with coloured shapes and soft shadows, a
// ball rolled by the on-screen joystick (or keys, or a gamepad) with a following camera, shapes
// that hop when tapped, and a panel with a label, a button that fires confetti and a fill bar.
void BuildDemoScene(engine::Scene& scene);

}  // namespace vantrel
