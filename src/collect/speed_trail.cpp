#include "collect/speed_trail.h"

#include "collect/hole_controller.h"
#include "platform/render/particle_system.h"
#include "platform/runtime/game_object.h"

namespace vantrel {

namespace {
// Where the sparks leave: just inside the rim, whatever the hole's size.
constexpr float kRimShare = 0.55f;
}  // namespace

SpeedTrail::SpeedTrail(HoleController& controller, engine::ParticleSystem& sparks)
    : controller_(&controller), sparks_(&sparks) {}

void SpeedTrail::LateUpdate() {
  sparks_->shape().radius = kRimShare * controller_->transform().lossyScale().x;
  const bool boosted = controller_->isSpeedBoosterOn();
  if (boosted && !sparks_->isEmitting()) sparks_->Play();
  if (!boosted && sparks_->isEmitting()) sparks_->Stop();
}

}  // namespace vantrel
