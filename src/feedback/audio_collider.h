#pragma once

#include "platform/runtime/component.h"

namespace vantrel {

// On an object with a trigger volume: anything that enters plays the fall-in cue and gives a soft
// haptic tap. The tap does not depend on the sound switch.
class AudioCollider : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace vantrel
