#pragma once

namespace engine {
class Text;
namespace tween {
class TweenManager;
}
}  // namespace engine

namespace vantrel {

// How the countdown's numbers and the gauge's verdicts show: the label is opaque at once, grows
// from nothing in 0.4 s (out sine), and after 0.4 s shrinks away over 0.4 s (fading too, when
// `fade`), while it drifts up by `rise` (canvas units) over the whole 0.8 s. Any earlier pop of
// the label stops.
void PopLabel(engine::tween::TweenManager& tweens, engine::Text& label, float rise,
              bool fade = true);

}  // namespace vantrel
