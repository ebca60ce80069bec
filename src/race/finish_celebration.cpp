#include "race/finish_celebration.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/place_ordinal.h"
#include "platform/render/particle_system.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/transform.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/text.h"
#include "race/car.h"
#include "race/player_car.h"
#include "race/track.h"

namespace vantrel {

namespace {

const glm::vec4 kWinGold{1.0f, 0.84f, 0.25f, 1.0f};
const glm::vec4 kPlaceWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Where the confetti leaves: over the road, this far past the arch.
constexpr float kConfettiHeight = 0.6f;
constexpr float kConfettiAhead = 16.0f;
constexpr int kConfettiPerColour = 45;

}  // namespace

FinishCelebration::FinishCelebration(Setup setup)
    : tweens_(&setup.tweens), banner_(setup.banner), confettiOrigin_(setup.confettiOrigin) {
  for (engine::ParticleSystem* burst : setup.confetti) confetti_.emplace_back(burst);
  if (!setup.reachEndPoint.onEventRaise) {
    throw std::logic_error("FinishCelebration: the reach-end-point channel has no event");
  }
  onReachEndPoint_ = setup.reachEndPoint.onEventRaise->Connect(
      [self = engine::Handle<FinishCelebration>(this)](int place) {
        if (self) self->Show(place);
      });
  setup.banner.gameObject().SetActive(false);
}

std::string FinishCelebration::BannerText(int place) {
  return place == 1 ? std::string("1st!") : fmt::format("{}{}", place, OrdinalSuffix(place));
}

bool FinishCelebration::isBannerShowing() const {
  const engine::Text* banner = banner_.Get();
  return banner && banner->gameObject().activeInHierarchy() &&
         banner->transform().localScale().x > 0.05f;
}

void FinishCelebration::OnDestroy() {
  onReachEndPoint_.Disconnect();
}

void FinishCelebration::Show(int place) {
  engine::Text* banner = banner_.Get();
  if (!banner || place < 1) return;
  shownPlace_ = place;
  const bool won = place == 1;
  banner->SetText(BannerText(place));
  banner->SetColor(won ? kWinGold : kPlaceWhite);
  banner->gameObject().SetActive(true);
  engine::Transform& t = banner->transform();
  tweens_->KillTarget(t);
  // Pops past its size and settles, holds, and shrinks away just before the panel opens.
  t.SetLocalScale(glm::vec3(0.0f));
  engine::tween::Scale(*tweens_, t, 1.0f, 0.35f).SetEase(engine::tween::Ease::OutBack);
  engine::tween::Scale(*tweens_, t, 0.0f, 0.2f)
      .SetDelay(kShowTime - 0.2f)
      .SetEase(engine::tween::Ease::InSine);
  StartRoutine(HideLater());
  if (won) ThrowConfetti();
}

void FinishCelebration::ThrowConfetti() {
  engine::Transform* origin = confettiOrigin_.Get();
  if (!origin) return;
  // From the road past the arch, ahead of the player's car: the camera follows the car under
  // the arch's beam, so what leaves the beam itself is hidden behind it.
  const PlayerCar* car = runtime().scene().FindObjectOfType<PlayerCar>();
  const Track* track = runtime().scene().FindObjectOfType<Track>();
  if (car && track) {
    const glm::vec3 at = car->transform().position();
    const float ahead = track->GetEndZPos() >= at.z ? kConfettiAhead : -kConfettiAhead;
    origin->SetPosition({at.x, at.y + kConfettiHeight, track->GetEndZPos() + ahead});
  }
  for (const auto& handle : confetti_) {
    if (engine::ParticleSystem* burst = handle.Get()) burst->Emit(kConfettiPerColour);
  }
}

engine::Routine FinishCelebration::HideLater() {
  co_await engine::WaitForSeconds(kShowTime);
  if (engine::Text* banner = banner_.Get()) banner->gameObject().SetActive(false);
}

}  // namespace vantrel
