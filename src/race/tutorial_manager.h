#pragma once

#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"

namespace engine {
namespace tween {
class TweenAnimation;
class TweenManager;
}  // namespace tween
}  // namespace engine

namespace vantrel {

// The tap-tap hint of the race start: when the gauge's needle first reaches the green zone the
// game slows almost to a stop and an animated hand asks for a tap; the tap ends it.
class TutorialManager : public engine::Component {
 public:
  TutorialManager(engine::tween::TweenManager& tweens, engine::GameObject& tutorialBg,
                  engine::GameObject& tapTapVisual, engine::tween::TweenAnimation& tapTapAnim);

  // Shows the hint and eases the game's time scale from 1 towards 0 over 0.1 s.
  void DoTapTapAnim();
  // Hides the hint and puts the time scale back to 1 at once.
  void StopTapAnim();

  bool isShowing() const;

 protected:
  void Awake() override;

 private:
  int SlowDownId() const;
  void ShowHint(bool show);

  engine::tween::TweenManager* tweens_;
  engine::tween::TweenAnimation* tapTapAnim_;
  engine::GameObject* tutorialBg_;
  engine::GameObject* tapTapVisual_;
};

}  // namespace vantrel
