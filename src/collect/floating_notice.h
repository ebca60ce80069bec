#pragma once

#include "platform/runtime/component.h"

namespace engine::tween {
class TweenManager;
}

namespace VANTREL {

// A short notice on the HUD (the size-up notice): it pops in, rises by `rise` canvas units and
// fades out over `duration` seconds, then removes itself. The object needs a rect transform.
class FloatingNotice : public engine::Component {
 public:
  FloatingNotice(engine::tween::TweenManager& tweens, float rise, float duration)
      : tweens_(&tweens), rise_(rise), duration_(duration) {}

 protected:
  void Start() override;

 private:
  engine::tween::TweenManager* tweens_;
  float rise_;
  float duration_;
};

}  // namespace VANTREL
