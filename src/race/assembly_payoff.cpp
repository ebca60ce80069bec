#include "race/assembly_payoff.h"

#include <stdexcept>

#include "feedback/game_haptics.h"
#include "platform/render/particle_system.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene_instance.h"
#include "platform/runtime/transform.h"
#include "platform/tween/sequence.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/text.h"
#include "race/car_model.h"
#include "race/landing_pop.h"
#include "race/player_car.h"

namespace vantrel {

using engine::tween::Ease;

namespace {

// Where the flash and the sparkles leave: over the middle of the car.
constexpr float kPayoffHeight = 0.8f;

}  // namespace

AssemblyPayoff::AssemblyPayoff(Setup setup)
    : tweens_(&setup.tweens),
      haptics_(&setup.haptics),
      label_(&setup.label),
      flash_(&setup.flash),
      sparkles_(&setup.sparkles) {
  if (!setup.bulletsOver.onEventRaise) {
    throw std::logic_error("AssemblyPayoff: the bullets-over channel has no event");
  }
  // The connection ends with the payoff.
  onBulletsOver_ =
      setup.bulletsOver.onEventRaise->Connect([this] { StartRoutine(AwaitCompleteCar()); });
  label_->SetText(kLabelText);
  label_->gameObject().SetActive(false);
}

void AssemblyPayoff::OnDestroy() {
  onBulletsOver_.Disconnect();
}

bool AssemblyPayoff::isLabelShowing() const {
  return label_->gameObject().activeInHierarchy() && label_->transform().localScale().x > 0.05f;
}

engine::Routine AssemblyPayoff::AwaitCompleteCar() {
  // The last shot is fired as the firing ends; its parts are revealed when it lands.
  co_await engine::WaitForSeconds(kLastShotFlight);
  co_await engine::NextFrame();
  for (;;) {
    // The car goes with the spawned objects when the next level is set up, which may come first.
    PlayerCar* car = engine::SceneInstance<PlayerCar>(runtime());
    if (!car || car == celebrated_.Get()) co_return;
    if (!car->carModel()->isPartFalling()) {
      Play(*car);
      co_return;
    }
    co_await engine::NextFrame();
  }
}

void AssemblyPayoff::Play(PlayerCar& car) {
  celebrated_.Reset(&car);
  ++played_;
  engine::Transform& body = car.carModel()->transform();
  Hop(body);
  const glm::vec3 at = body.position() + glm::vec3(0.0f, kPayoffHeight, 0.0f);
  flash_->transform().SetPosition(at);
  flash_->Emit(1);
  sparkles_->transform().SetPosition(at);
  sparkles_->Emit(kSparkleCount);
  haptics_->MediumButton();
  StartRoutine(ShowLabel());
}

void AssemblyPayoff::Hop(engine::Transform& body) {
  const float rest = body.localPosition().y;
  const glm::vec3 restScale = body.localScale();
  engine::tween::Sequence hop = tweens_->CreateSequence();
  hop.Append(engine::tween::LocalMoveY(*tweens_, body, rest + kHopHeight, kHopUpTime)
                 .SetEase(Ease::OutQuad))
      .Append(engine::tween::LocalMoveY(*tweens_, body, rest, kHopDownTime).SetEase(Ease::InQuad))
      .AppendCallback(
          [tweens = tweens_, &body, restScale] { LandingPop::Squash(*tweens, body, restScale); });
  // The hop ends unseen with the car, if the car goes first.
  hop.SetTarget(body);
}

engine::Routine AssemblyPayoff::ShowLabel() {
  engine::Transform& t = label_->transform();
  tweens_->KillTarget(t);
  label_->gameObject().SetActive(true);
  t.SetLocalScale(glm::vec3(0.0f));
  engine::tween::Scale(*tweens_, t, 1.0f, 0.3f).SetEase(Ease::OutBack);
  engine::tween::Scale(*tweens_, t, 0.0f, 0.2f).SetDelay(kLabelTime - 0.2f).SetEase(Ease::InSine);
  co_await engine::WaitForSeconds(kLabelTime);
  label_->gameObject().SetActive(false);
}

}  // namespace vantrel
