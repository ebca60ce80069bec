#include "race/finish_celebration.h"

#include <fmt/format.h>

#include <algorithm>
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
    : tweens_(&setup.tweens),
      banner_(&setup.banner),
      confetti_(std::move(setup.confetti)),
      confettiOrigin_(&setup.confettiOrigin) {
  if (!setup.reachEndPoint.onEventRaise) {
    throw std::logic_error("FinishCelebration: the reach-end-point channel has no event");
  }
  if (std::ranges::find(confetti_, nullptr) != confetti_.end()) {
    throw std::logic_error("FinishCelebration: a burst of confetti is missing");
  }
  // The connection ends with the celebration.
  onReachEndPoint_ = setup.reachEndPoint.onEventRaise->Connect([this](int place) { Show(place); });
  setup.banner.gameObject().SetActive(false);
}

std::string FinishCelebration::BannerText(int place) {
  return place == 1 ? std::string("1st!") : fmt::format("{}{}", place, OrdinalSuffix(place));
}

glm::vec4 FinishCelebration::BannerColour(int place) {
  return place == 1 ? kWinGold : kPlaceWhite;
}

bool FinishCelebration::isBannerShowing() const {
  return banner_->gameObject().activeInHierarchy() && banner_->transform().localScale().x > 0.05f;
}

void FinishCelebration::OnDestroy() {
  onReachEndPoint_.Disconnect();
}

void FinishCelebration::Show(int place) {
  if (place < 1) return;
  engine::Text* banner = banner_;
  shownPlace_ = place;
  const bool won = place == 1;
  banner->SetText(BannerText(place));
  banner->SetColor(BannerColour(place));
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
  // From the road past the arch, ahead of the player's car: the camera follows the car under
  // the arch's beam, so what leaves the beam itself is hidden behind it.
  const PlayerCar* car = runtime().scene().FindObjectOfType<PlayerCar>();
  const Track* track = runtime().scene().FindObjectOfType<Track>();
  if (car && track) {
    const glm::vec3 at = car->transform().position();
    const float ahead = track->GetEndZPos() >= at.z ? kConfettiAhead : -kConfettiAhead;
    confettiOrigin_->SetPosition({at.x, at.y + kConfettiHeight, track->GetEndZPos() + ahead});
  }
  for (engine::ParticleSystem* burst : confetti_) burst->Emit(kConfettiPerColour);
}

engine::Routine FinishCelebration::HideLater() {
  co_await engine::WaitForSeconds(kShowTime);
  banner_->gameObject().SetActive(false);
}

}  // namespace vantrel
