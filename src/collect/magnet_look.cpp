/*
 * Each late update copies the magnet volume's current radius to the ground visuals and the
 * particle shape, then fades both materials with one shared sine pulse. The radius alone decides
 * whether the look shows, and the alphas captured at construction are the fixed base of the pulse.
 */
#include "collect/magnet_look.h"

#include <cmath>

#include "platform/physics/primitive_colliders.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

namespace vantrel {

MagnetLook::MagnetLook(engine::SphereCollider& volume, engine::Transform& reach,
                       std::shared_ptr<engine::Material> fill,
                       std::shared_ptr<engine::Material> edge, engine::ParticleSystem& particles)
    : volume_(&volume),
      reach_(&reach),
      particles_(&particles),
      fill_(std::move(fill)),
      edge_(std::move(edge)),
      fillAlpha_(fill_ ? fill_->alpha() : 0.0f),
      edgeAlpha_(edge_ ? edge_->alpha() : 0.0f) {}

void MagnetLook::LateUpdate() {
  engine::Transform* reach = reach_;
  const float radius = volume_->radius();
  // A radius of zero hides the pieces (the magnet is off).
  reach->gameObject().SetActive(radius > 0.0f);
  if (radius <= 0.0f) return;
  reach->SetLocalScale({radius, 1.0f, radius});
  particles_->shape().radius = radius * transform().lossyScale().x;
  // The factor swings between 0.5 and 1.0, so a base alpha of 0.8 moves between 0.4 and 0.8.
  // Scaling the stored alpha, not the current one, keeps the fade from compounding.
  const float pulse =
      0.75f + 0.25f * std::sin(static_cast<float>(runtime().time().unscaledTime) * 6.0f);
  if (fill_) fill_->SetAlpha(fillAlpha_ * pulse);
  if (edge_) edge_->SetAlpha(edgeAlpha_ * pulse);
}

}  // namespace vantrel
