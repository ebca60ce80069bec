#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/component.h"

namespace engine::tween {
class TweenManager;
}

namespace vantrel {

class GameAudio;
class GameHaptics;

// What one shot fires out of the hole into the player's car. It lives for one flight and
// destroys its own scene object when it lands.
class Projectile : public engine::Component {
 public:
  Projectile(engine::tween::TweenManager& tweens, GameAudio& audio, GameHaptics& haptics)
      : tweens_(&tweens), audio_(&audio), haptics_(&haptics) {}

  // How far from the target the landing point may lie, and the height of the jump.
  static constexpr float kLandingSpread = 0.7f;
  static constexpr float kJumpPower = 1.3f;

  // Plays the out-of-hole sound and a soft haptic, then jumps to a random point within
  // kLandingSpread of endPos in `time` seconds and destroys the object on landing.
  void OnSpawn(glm::vec3 endPos, float time);

 private:
  engine::tween::TweenManager* tweens_;
  GameAudio* audio_;
  GameHaptics* haptics_;
};

}  // namespace vantrel
