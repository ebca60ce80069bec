#include "race/landing_pop.h"

#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/transform.h"
#include "platform/tween/sequence.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_manager.h"

namespace vantrel {

void LandingPop::Squash(engine::tween::TweenManager& tweens, engine::Transform& piece,
                        const glm::vec3& restScale) {
  engine::tween::Sequence squash = tweens.CreateSequence();
  squash
      .Append(engine::tween::Scale(tweens, piece, restScale * kSquash, kSquashTime)
                  .SetEase(engine::tween::Ease::OutQuad))
      .Append(engine::tween::Scale(tweens, piece, restScale, kSpringTime)
                  .SetEase(engine::tween::Ease::OutBack));
  squash.SetTarget(piece);
}

void LandingPop::Play(engine::tween::TweenManager& tweens, engine::Transform& piece,
                      const glm::vec3& restScale, engine::ParticleSystem& dust) {
  Squash(tweens, piece, restScale);
  glm::vec3 at = piece.position();
  if (const auto* drawn = piece.gameObject().GetComponent<engine::MeshRenderer>()) {
    at = drawn->bounds().center;
  }
  dust.transform().SetPosition(at);
  dust.Emit(kDustCount);
}

}  // namespace vantrel
