/*
 * Switches the magnet through its collider's radius: above 0 it is on. SetRadius has to run before
 * StartAttracting, which multiplies the stored radius and sets a delayed call to StopMagnet.
 */
#include "collect/magnet.h"

#include "platform/render/particle_system.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween_manager.h"

namespace vantrel {

Magnet::Magnet(engine::tween::TweenManager& tweens, engine::ParticleSystem& attractParticle,
               engine::SphereCollider& coll, Vector3EventChannelAsset& attractObstacles,
               float radiusMultiplier, float secForMagnet)
    : tweens_(&tweens),
      attractParticle_(&attractParticle),
      coll_(&coll),
      attractObstacles_(&attractObstacles),
      radiusMultiplier_(radiusMultiplier),
      secForMagnet_(secForMagnet) {}

// The instance id keeps one magnet's kill from reaching another's timers.
std::string Magnet::MagnetTweenId() const {
  return std::to_string(transform().GetInstanceID()) + "Magnet";
}

bool Magnet::isOn() const {
  return coll_->radius() > 0.0f;
}

void Magnet::SetRadius(float holeCollRadius) {
  radius_ = holeCollRadius;
  coll_->SetRadius(0.0f);
  attractParticle_->Stop();
}

void Magnet::StartAttracting() {
  // A stored radius of 0.5 with a multiplier of 3 opens the volume to 1.5.
  coll_->SetRadius(radiusMultiplier_ * radius_);
  attractParticle_->Play();
  // Real time: the magnet's switch-off ignores the game's time scale.
  tweens_->DelayedCall(secForMagnet_, [this] { StopMagnet(); })
      .SetUpdate(true)
      .SetId(MagnetTweenId())
      .SetTarget(*this);
}

void Magnet::StopMagnet() {
  // A timer left from an earlier start could otherwise close a magnet switched on again later.
  tweens_->Kill(MagnetTweenId());
  engine::SphereCollider* coll = coll_;
  tweens_
      ->To([coll] { return coll->radius(); }, [coll](float r) { coll->SetRadius(r); }, 0.0f, 0.01f)
      .SetTarget(*coll);
  attractParticle_->Stop();
}

void Magnet::Update() {
  attractObstacles_->Raise(transform().position());
}

// The delayed call uses this object, so it must not outlive it.
void Magnet::OnDestroy() {
  tweens_->Kill(MagnetTweenId());
}

}  // namespace vantrel
