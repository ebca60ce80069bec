#include "collect/magnet.h"

#include "platform/render/particle_system.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween_manager.h"

namespace vantrel {

Magnet::Magnet(engine::tween::TweenManager& tweens, engine::ParticleSystem* attractParticle,
               engine::SphereCollider* coll, Vector3EventChannelAsset* attractObstacles,
               float radiusMultiplier, float secForMagnet)
    : tweens_(&tweens),
      _attractParticle(attractParticle),
      _coll(coll),
      _AttractObstacles(attractObstacles),
      _radiusMultiplier(radiusMultiplier),
      _secForMagnet(secForMagnet) {}

std::string Magnet::MagnetTweenId() const {
  return std::to_string(transform().GetInstanceID()) + "Magnet";
}

bool Magnet::isOn() const {
  const engine::SphereCollider* coll = _coll.Get();
  return coll && coll->radius() > 0.0f;
}

void Magnet::SetRadius(float holeCollRadius) {
  _radius = holeCollRadius;
  if (engine::SphereCollider* coll = _coll.Get()) coll->SetRadius(0.0f);
  if (engine::ParticleSystem* particles = _attractParticle.Get()) particles->Stop();
}

void Magnet::StartAttrating() {
  if (engine::SphereCollider* coll = _coll.Get()) coll->SetRadius(_radiusMultiplier * _radius);
  if (engine::ParticleSystem* particles = _attractParticle.Get()) particles->Play();
  // Real time: the magnet's switch-off ignores the game's time scale.
  tweens_->DelayedCall(_secForMagnet, [this] { StopMagnet(); })
      .SetUpdate(true)
      .SetId(MagnetTweenId())
      .SetTarget(*this);
}

void Magnet::StopMagnet() {
  tweens_->Kill(MagnetTweenId());
  if (engine::SphereCollider* coll = _coll.Get()) {
    tweens_
        ->To([coll] { return coll->radius(); }, [coll](float r) { coll->SetRadius(r); }, 0.0f,
             0.01f)
        .SetTarget(*coll);
  }
  if (engine::ParticleSystem* particles = _attractParticle.Get()) particles->Stop();
}

void Magnet::Update() {
  if (_AttractObstacles) _AttractObstacles->Raise(transform().position());
}

void Magnet::OnDestroy() {
  tweens_->Kill(MagnetTweenId());
}

}  // namespace vantrel
