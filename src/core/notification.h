#pragma once

#include "platform/runtime/component.h"

namespace engine::tween {
class TweenManager;
}

namespace vantrel {

// A floating notice on the HUD (the "SIZE UP!" notice): at creation it is set 50 canvas units up
// in its parent, rises to 140 over 0.65 s (in-out sine) and then removes itself. It pops in and
// its texts fade over the last part of the rise, so it reads as going, not cut off. The object
// needs a rect transform.
class Notification : public engine::Component {
 public:
  static constexpr float kStartY = 50.0f;
  static constexpr float kEndY = 140.0f;
  static constexpr float kSeconds = 0.65f;

  explicit Notification(engine::tween::TweenManager& tweens) : tweens_(&tweens) {}

 protected:
  void Start() override;

 private:
  engine::tween::TweenManager* tweens_;
};

}  // namespace vantrel
