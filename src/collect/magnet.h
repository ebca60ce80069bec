#pragma once

#include <string>

#include "core/channels/event_channel.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/runtime/component.h"

namespace engine {
class ParticleSystem;
namespace tween {
class TweenManager;
}
}  // namespace engine

namespace vantrel {

// The magnet booster, on a child of the hole: while it is on, its trigger volume (tagged
// "Magnet") covers the objects around the hole, which then move towards it. Every frame it
// broadcasts its position; each object decides from the volumes it is in whether to follow.
class Magnet : public engine::Component {
 public:
  Magnet(engine::tween::TweenManager& tweens, engine::ParticleSystem& attractParticle,
         engine::SphereCollider& coll, Vector3EventChannelAsset& attractObstacles,
         float radiusMultiplier, float secForMagnet);

  // At every level set-up, with the radius of the hole's collider: off at once.
  void SetRadius(float holeCollRadius);
  // On for secForMagnet seconds of real time; an earlier switch-off timer keeps running.
  void StartAttracting();
  // Off: every switch-off timer goes, the volume closes in 0.01 s.
  void StopMagnet();

  bool isOn() const;
  std::string MagnetTweenId() const;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  engine::tween::TweenManager* tweens_;
  engine::ParticleSystem* attractParticle_;
  engine::SphereCollider* coll_;
  Vector3EventChannelAsset* attractObstacles_;
  float radius_ = 0.0f;
  float radiusMultiplier_;
  float secForMagnet_;
};

}  // namespace vantrel
