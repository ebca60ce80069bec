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
  // It flattens onto what it landed on: its lowest point stays where it is, so that a part
  // standing high on the body (a roof stripe, a spoiler) does not sink into it.
  float bottom = 0.0f;  // under its origin, in its own units
  if (const auto* drawn = piece.gameObject().GetComponent<engine::MeshRenderer>()) {
    bottom = piece.InverseTransformPoint(drawn->bounds().min()).y;
  }
  const float restY = piece.localPosition().y;
  const float squashedY = restY + bottom * restScale.y * (1.0f - kSquash.y);
  engine::tween::Sequence squash = tweens.CreateSequence();
  squash
      .Append(engine::tween::Scale(tweens, piece, restScale * kSquash, kSquashTime)
                  .SetEase(engine::tween::Ease::OutQuad))
      .Join(engine::tween::LocalMoveY(tweens, piece, squashedY, kSquashTime)
                .SetEase(engine::tween::Ease::OutQuad))
      .Append(engine::tween::Scale(tweens, piece, restScale, kSpringTime)
                  .SetEase(engine::tween::Ease::OutBack))
      .Join(engine::tween::LocalMoveY(tweens, piece, restY, kSpringTime)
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
