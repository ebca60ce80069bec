#pragma once

#include <glm/glm.hpp>

namespace engine {
class ParticleSystem;
class Transform;
namespace tween {
class TweenManager;
}
}  // namespace engine

namespace vantrel {

// How a piece of the player's car shows that it has landed: it squashes flat onto what it landed
// on (its lowest point stays put) and springs back to its rest scale and place, and a puff of
// dust leaves from where it sits. The cue is the caller's.
struct LandingPop {
  // The squash: wider and flatter for kSquashTime, then back to rest over kSpringTime.
  static constexpr glm::vec3 kSquash{1.22f, 0.72f, 1.22f};
  static constexpr float kSquashTime = 0.06f;
  static constexpr float kSpringTime = 0.2f;
  static constexpr int kDustCount = 12;

  // The squash and the puff. The squash ends unseen with the piece, if the piece goes first.
  // dust is moved to the middle of what the piece draws (its own position when it draws
  // nothing) and emits there.
  static void Play(engine::tween::TweenManager& tweens, engine::Transform& piece,
                   const glm::vec3& restScale, engine::ParticleSystem& dust);
  // The squash alone.
  static void Squash(engine::tween::TweenManager& tweens, engine::Transform& piece,
                     const glm::vec3& restScale);
};

}  // namespace vantrel
