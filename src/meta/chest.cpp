/*
 * Plays a chest's opening as a chain of tweens: the lid turns, its end raises the cards, and the
 * coin card's arrival runs the caller's callback. Show puts everything back to the closed start
 * and stops what still runs, so it comes before OpenLid. ChestLid stands outside the chain: it
 * reads the lid's rotation each frame and shapes the plate to whatever it finds. The coin balance
 * is not changed here; the counter's label only catches up with it.
 */
#include "meta/chest.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/object_helpers.h"
#include "feedback/game_audio.h"
#include "meta/booster_info_asset.h"
#include "meta/coin_manager.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene_instance.h"
#include "platform/runtime/transform.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/ui_shortcuts.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace vantrel {

namespace {

using engine::tween::Ease;

// A card rises from inside the chest (0, 0) to `to` while it grows from nothing to its size.
engine::tween::Tween RaiseCard(engine::tween::TweenManager& tweens, ChestCard& card,
                               const glm::vec2& to) {
  auto* rect = card.gameObject().GetComponent<engine::RectTransform>();
  card.transform().SetLocalScale(glm::vec3(0.0f));
  engine::tween::Scale(tweens, card.transform(), Chest::kCardScale, 0.3f);
  rect->SetAnchoredPosition(glm::vec2(0.0f));
  // The move (0.5 s) outlasts the growth (0.3 s), so its tween is the one returned: a callback on
  // it runs when the card is both in place and at full size.
  return engine::tween::AnchorPos(tweens, *rect, to, 0.5f);
}

}  // namespace

float ChestLid::VisibleHeight(float turnDegrees) {
  // Seen from 20 degrees above: the lid's depth shows by the sine of its tilt from the view.
  constexpr float kViewTilt = 20.0f;
  const float tilt = glm::radians(kViewTilt - turnDegrees);
  // The sine peaks at a turn of -70 degrees, where 20 + 70 = 90 gives a height of 1. Closed gives
  // sin 20 = 0.34, and the open lid at -135 gives sin 155 = 0.42. Close to -160 the lid is seen
  // edge-on, and the floor of 0.08 keeps the plate from vanishing.
  return std::max(0.08f, std::abs(std::sin(tilt)));
}

ChestLid::ChestLid(engine::Transform& lid, engine::Image& plate, const glm::vec4& outside,
                   const glm::vec4& inside)
    : lid_(&lid), plate_(&plate), outside_(outside), inside_(inside) {}

void ChestLid::LateUpdate() {
  const engine::Transform* lid = lid_;
  engine::Image* plate = plate_;
  // The turn about x, from where the lid's up axis points.
  const glm::vec3 up = lid->localRotation() * glm::vec3(0.0f, 1.0f, 0.0f);
  // A turn by a about x takes the up axis to (0, cos a, sin a), so atan2 gives a back with its
  // sign, also beyond a right angle: -135 stays -135.
  const float turn = glm::degrees(std::atan2(up.z, up.y));
  const glm::vec3 scale = plate->transform().localScale();
  plate->transform().SetLocalScale({scale.x, VisibleHeight(turn), scale.z});
  // Past upright the view meets the lid's underside.
  plate->SetColor(turn < -70.0f ? inside_ : outside_);
}

// A name that matches no child hides them all, and shownIcon then returns an empty string.
void ChestCard::SetIcon(const std::string& sprite) {
  engine::GameObject* icon = icon_;
  for (engine::GameObject* child : icon->children()) child->SetActive(child->name() == sprite);
}

void ChestCard::SetText(const std::string& count) {
  counts_->SetText(count);
}

std::string ChestCard::shownIcon() const {
  for (const engine::GameObject* child : icon_->children()) {
    if (child->activeSelf()) return child->name();
  }
  return {};
}

std::string ChestCard::shownText() const {
  return counts_->text();
}

Chest::Chest(Setup setup)
    : tweens_(&setup.tweens),
      audio_(&setup.audio),
      lid_(&setup.lid),
      boosterCard_(&setup.boosterCard),
      coinCard_(&setup.coinCard),
      coinSprite_(std::move(setup.coinSprite)),
      onOpenParticle_(setup.onOpenParticle) {
  if (!onOpenParticle_) throw std::invalid_argument("a chest needs its opening burst");
}

void Chest::PlayParticle() {
  engine::GameObject* burst = onOpenParticle_;
  ObjectHelpers::Show(*burst);
  burst->transform().SetLocalScale(glm::vec3(0.2f));
  engine::tween::Scale(*tweens_, burst->transform(), 1.0f, 0.6f).SetEase(Ease::OutBack);
}

void Chest::StopParticle() {
  tweens_->KillTarget(onOpenParticle_->transform());
  ObjectHelpers::Hide(*onOpenParticle_);
}

void Chest::Show() {
  StopParticle();
  for (ChestCard* card : {coinCard_, boosterCard_}) {
    // The growth runs on the transform and the rise on the rect transform, so each needs its own
    // kill. A tween left running would scale or move the card again after this reset.
    tweens_->KillTarget(card->transform());
    if (auto* rect = card->gameObject().GetComponent<engine::RectTransform>()) {
      tweens_->KillTarget(*rect);
    }
    card->transform().SetLocalScale(glm::vec3(0.0f));
  }
  tweens_->KillTarget(*lid_);
  lid_->SetLocalEulerAngles(glm::vec3(0.0f));
  ObjectHelpers::Show(gameObject());
}

void Chest::OpenLid(BoosterInfoAsset* boosterInfo, int rank, int reward, float time,
                    std::function<void()> onCompleteTween) {
  engine::Transform* lid = lid_;
  lid->SetLocalEulerAngles(glm::vec3(0.0f));
  audio_->OpenChest();
  PlayParticle();
  engine::tween::LocalRotate(*tweens_, *lid, {-135.0f, 0.0f, 0.0f}, time,
                             engine::tween::RotateMode::Fast)
      .SetEase(Ease::OutBounce)
      // The tweens outlive the scene: the chest may be gone when its lid stops.
      .OnComplete([self = engine::Handle<Chest>(this), boosterInfo, rank, reward,
                   done = std::move(onCompleteTween)]() mutable {
        // The lambda is mutable so that done can be moved on. If the chest is gone, done is
        // dropped without being called.
        if (self) self->AnimateCards(rank, boosterInfo, reward, std::move(done));
      });
}

void Chest::AnimateCards(int rank, BoosterInfoAsset* boosterInfo, int reward,
                         std::function<void()> onCompleteTween) {
  // The coin card settles on the chest's right, or on its left with the booster's on the right.
  glm::vec2 coinTo = kCardPlace;
  ChestCard* boosterCard = boosterCard_;
  if (boosterInfo) {
    RaiseCard(*tweens_, *boosterCard, kCardPlace);
    boosterCard->SetIcon(boosterInfo->icon);
    boosterCard->SetText("1");
    // With a booster the two cards mirror each other: the booster's at (330, 20), the coins' at
    // (-330, 20).
    coinTo.x = -kCardPlace.x;
  }
  if (CoinManager* coins = engine::SceneInstance<CoinManager>(runtime()))
    coins->ShowPaid(reward, 0.3f, 0.0f);
  runtime().Trace({{"ev", "rank_reward"}, {"place", rank}, {"coins", reward}});
  ChestCard* coinCard = coinCard_;
  coinCard->SetIcon(coinSprite_);
  coinCard->SetText(std::to_string(reward));
  // Both rises start together and last equally long, so the coin card's end stands for both. The
  // callback holds no pointer to the chest and so needs no handle.
  RaiseCard(*tweens_, *coinCard, coinTo).OnComplete([done = std::move(onCompleteTween)] {
    if (done) done();
  });
}

}  // namespace vantrel
