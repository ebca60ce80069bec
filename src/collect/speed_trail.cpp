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
    : controller_(controller), sparks_(sparks) {}

void SpeedTrail::LateUpdate() {
  HoleController* controller = controller_.Get();
  engine::ParticleSystem* sparks = sparks_.Get();
  if (!controller || !sparks) return;
  sparks->shape().radius = kRimShare * controller->transform().lossyScale().x;
  const bool boosted = controller->isSpeedBoosterOn();
  if (boosted && !sparks->isEmitting()) sparks->Play();
  if (!boosted && sparks->isEmitting()) sparks->Stop();
}

}  // namespace vantrel
