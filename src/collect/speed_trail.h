#pragma once

#include "platform/runtime/component.h"

namespace engine {
class ParticleSystem;
}

namespace vantrel {

class HoleController;

// The speed booster on screen: while it runs, sparks leave the hole's rim and stay where they
// were born, so the moving hole draws a streak behind it (the magnet shows its reach the same
// way). The sparks start and stop with the booster; the last ones fade out on their own.
class SpeedTrail : public engine::Component {
 public:
  SpeedTrail(HoleController& controller, engine::ParticleSystem& sparks);

 protected:
  void LateUpdate() override;

 private:
  HoleController* controller_;
  engine::ParticleSystem* sparks_;
};

}  // namespace vantrel
