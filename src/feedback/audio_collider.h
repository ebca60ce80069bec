#pragma once

#include "platform/runtime/component.h"

namespace vantrel {

class GameAudio;
class GameHaptics;

// On an object with a trigger volume: anything that enters plays the fall-in cue and gives a soft
// haptic tap. The tap does not depend on the sound switch.
class AudioCollider : public engine::Component {
 public:
  AudioCollider(GameAudio& audio, GameHaptics& haptics) : audio_(&audio), haptics_(&haptics) {}

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  GameAudio* audio_;
  GameHaptics* haptics_;
};

}  // namespace vantrel
