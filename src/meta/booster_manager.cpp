#include "meta/booster_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/game_session.h"
#include "core/object_helpers.h"
#include "meta/booster_element.h"
#include "meta/keep_on_screen.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

namespace vantrel {

namespace {

// Where the hand points from, next to the magnet button, in canvas units.
const glm::vec3 kMagnetHandOffset{80.0f, -120.0f, 0.0f};

}  // namespace

BoosterManager::BoosterManager(Setup setup)
    : elementsParent_(&setup.elementsParent),
      boosterEles_(std::move(setup.boosterEles)),
      blackImg_(&setup.blackImg),
      hand_(&setup.hand) {
  if (std::ranges::find(boosterEles_, nullptr) != boosterEles_.end()) {
    throw std::invalid_argument("the booster bar needs every button it is given");
  }
}

void BoosterManager::OnInit() {
  engine::Runtime& rt = runtime();
  // Level numbers 0 and 1 (as unsigned: any other below 2 too) and bonus levels have no bar.
  barDue_ =
      !(static_cast<unsigned>(GameSession::Of(rt).lvlCount) < 2u || GameSession::Of(rt).isBonusLvl);
  ObjectHelpers::Hide(*elementsParent_);
  for (BoosterElement* element : boosterEles_) element->SetInteractivity(true);
  ObjectHelpers::Hide(blackImg_->gameObject());
}

void BoosterManager::OnGameStart() {
  if (!barDue_) return;
  ObjectHelpers::Show(*elementsParent_);
  if (GameSession::Of(runtime()).isMagnetBoosterTutOn) StartMagnetBoosterTut();
}

void BoosterManager::OnCompleteTimer() {
  StopMagnetBooster();
  ObjectHelpers::Hide(*elementsParent_);
}

void BoosterManager::StartMagnetBoosterTut() {
  if (boosterEles_.size() < 2) return;  // a bar without a magnet button has no hint
  BoosterElement* magnet = boosterEles_[1];
  engine::Transform* overlay = blackImg_;
  magnetParent_ = magnet->transform().parent();
  magnetEleIndex_ = magnet->gameObject().GetSiblingIndex();
  ReparentKeepingScreenPlace(magnet->gameObject(), overlay->gameObject(), 0);
  ObjectHelpers::Show(overlay->gameObject());
  const glm::vec3 at = overlay->InverseTransformPoint(magnet->transform().position());
  hand_->SetPosition(overlay->TransformPoint(at + kMagnetHandOffset));
}

void BoosterManager::StopMagnetBooster() {
  bool& hintOn = GameSession::Of(runtime()).isMagnetBoosterTutOn;
  if (!hintOn) return;
  hintOn = false;
  // magnetParent_ is set only once the hint has lifted the magnet button.
  BoosterElement* magnet = magnetParent_ ? boosterEles_[1] : nullptr;
  if (magnet && magnet->transform().parent() != magnetParent_) {
    ReparentKeepingScreenPlace(magnet->gameObject(), magnetParent_->gameObject(), magnetEleIndex_);
  }
  ObjectHelpers::Hide(blackImg_->gameObject());
}

bool BoosterManager::isBarShown() const {
  return elementsParent_->activeInHierarchy();
}

bool BoosterManager::isHintShown() const {
  return blackImg_->gameObject().activeInHierarchy();
}

}  // namespace vantrel
