#pragma once

#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"

namespace engine {
class Slider;
class Text;
namespace tween {
class TweenManager;
}
}  // namespace engine

namespace vantrel {

// The level's progress bar and the attempt label.
class ProgressController : public engine::Component {
 public:
  // infoPlate: the plate with the swallowed count and the attempt, which belongs to the collect
  // phase as the bar does.
  ProgressController(engine::tween::TweenManager& tweens, engine::Slider& lvlProgressSlider,
                     engine::Text& attemptTxt, engine::GameObject& infoPlate);

  // Response to the game-init channel: the bar is hidden in a bonus level and shown otherwise;
  // the info plate is shown; the label reads "ATTEMPT: N".
  void Init();
  // Response to the total-score channel: eases the bar to the collected share of the level's
  // base value in 0.1 s.
  void SetProgress(float totalScore);
  // Response to the end of the collect phase: hides the bar and the info plate, which would
  // otherwise stand over the firing and the race.
  void OnTimeComplete();

 private:
  engine::tween::TweenManager* tweens_;
  engine::Slider* lvlProgressSlider_;
  engine::Text* attemptTxt_;
  engine::GameObject* infoPlate_;
};

}  // namespace vantrel
