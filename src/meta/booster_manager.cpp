#include "meta/booster_manager.h"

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
    : elementsParent_(setup.elementsParent), blackImg_(setup.blackImg), hand_(setup.hand) {
  for (BoosterElement* element : setup.boosterEles) boosterEles_.emplace_back(element);
}

void BoosterManager::OnInit() {
  engine::Runtime& rt = runtime();
  // Level numbers 0 and 1 (as unsigned: any other below 2 too) and bonus levels have no bar.
  barDue_ =
      !(static_cast<unsigned>(GameSession::Of(rt).lvlCount) < 2u || GameSession::Of(rt).isBonusLvl);
  if (engine::GameObject* bar = elementsParent_.Get()) ObjectHelpers::Hide(*bar);
  for (auto& element : boosterEles_) {
    if (element) element->SetInteractivity(true);
  }
  if (engine::Transform* overlay = blackImg_.Get()) ObjectHelpers::Hide(overlay->gameObject());
}

void BoosterManager::OnGameStart() {
  if (!barDue_) return;
  if (engine::GameObject* bar = elementsParent_.Get()) ObjectHelpers::Show(*bar);
  if (GameSession::Of(runtime()).isMagnetBoosterTutOn) StartMagnetBoosterTut();
}

void BoosterManager::OnCompleteTimer() {
  StopMagnetBooster();
  if (engine::GameObject* bar = elementsParent_.Get()) ObjectHelpers::Hide(*bar);
}

void BoosterManager::StartMagnetBoosterTut() {
  BoosterElement* magnet = boosterEles_.size() > 1 ? boosterEles_[1].Get() : nullptr;
  engine::Transform* overlay = blackImg_.Get();
  if (!magnet || !overlay) return;
  magnetParent_.Reset(magnet->transform().parent());
  magnetEleIndex_ = magnet->gameObject().GetSiblingIndex();
  ReparentKeepingScreenPlace(magnet->gameObject(), overlay->gameObject(), 0);
  ObjectHelpers::Show(overlay->gameObject());
  if (engine::Transform* hand = hand_.Get()) {
    const glm::vec3 at = overlay->InverseTransformPoint(magnet->transform().position());
    hand->SetPosition(overlay->TransformPoint(at + kMagnetHandOffset));
  }
}

void BoosterManager::StopMagnetBooster() {
  bool& hintOn = GameSession::Of(runtime()).isMagnetBoosterTutOn;
  if (!hintOn) return;
  hintOn = false;
  BoosterElement* magnet = boosterEles_.size() > 1 ? boosterEles_[1].Get() : nullptr;
  engine::Transform* parent = magnetParent_.Get();
  if (magnet && parent && magnet->transform().parent() != parent) {
    ReparentKeepingScreenPlace(magnet->gameObject(), parent->gameObject(), magnetEleIndex_);
  }
  if (engine::Transform* overlay = blackImg_.Get()) ObjectHelpers::Hide(overlay->gameObject());
}

bool BoosterManager::isBarShown() const {
  const engine::GameObject* bar = elementsParent_.Get();
  return bar && bar->activeInHierarchy();
}

bool BoosterManager::isHintShown() const {
  const engine::Transform* overlay = blackImg_.Get();
  return overlay && overlay->gameObject().activeInHierarchy();
}

}  // namespace vantrel
