#include "meta/upgrade_manager.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "core/game_session.h"
#include "core/object_helpers.h"
#include "meta/upgrade_assets.h"
#include "meta/upgrade_button.h"
#include "meta/upgrade_type.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/store/preference_store.h"
#include "platform/ui/canvas.h"

namespace vantrel {

UpgradeManager::UpgradeManager(UpgradeAssets& upgrades, engine::PreferenceStore& prefs, Panel panel,
                               UpgradeHintPlacement hints)
    : upgrades_(&upgrades),
      prefs_(&prefs),
      upgradeCanvas_(panel.upgradeCanvas),
      blackImg_(panel.blackImg),
      hand_(panel.hand),
      upgradeBtns_(panel.upgradeBtns),
      newSortOrder_(hints.newSortOrder),
      oldSortOrder_(hints.oldSortOrder),
      handOffset_(hints.handOffset) {
  if (!upgradeCanvas_ || !blackImg_ || !hand_ ||
      std::ranges::find(upgradeBtns_, nullptr) != upgradeBtns_.end()) {
    throw std::invalid_argument("the upgrade panel needs its canvas, hint and three buttons");
  }
}

void UpgradeManager::Init() {
  SetSortOrder(oldSortOrder_);
  ResetUpgradeData();
  upgrades_->size->SetOffsetEndValue();
  ObjectHelpers::Hide(blackImg_->gameObject());
  // A button the hand still pointed at when the last level started sits under the hidden
  // overlay: it goes home before its place is saved, or it would be saved there and vanish.
  ResetButtonsPlace();
  for (UpgradeButton* button : upgradeBtns_) button->SaveParentAndIndex();
  if (GameSession::Of(runtime()).lvlCount == 0 || GameSession::Of(runtime()).isBonusLvl) {
    CloseUpgradePanel();
  } else {
    OpenUpgradePanel();
  }
}

void UpgradeManager::ResetUpgradeData() {
  // Each level is written back as it is read: one save for the three.
  engine::PreferenceStore::Transaction reload(*prefs_);
  upgrades_->time->Init();
  upgrades_->size->Init();
  upgrades_->power->Init();
  reload.Commit();
}

void UpgradeManager::OpenUpgradePanel() {
  ObjectHelpers::Show(upgradeCanvas_->gameObject());
  ResetButtonsData();
  StartRoutine(HandTutorial());
}

void UpgradeManager::CloseUpgradePanel() {
  ObjectHelpers::Hide(upgradeCanvas_->gameObject());
}

bool UpgradeManager::isPanelOpen() const {
  return upgradeCanvas_->gameObject().activeInHierarchy();
}

void UpgradeManager::ResetButtonsData() {
  for (IUpgradeType* kind : upgradeCanvas_->gameObject().GetComponentsInChildren<IUpgradeType>()) {
    kind->SetTextInfo();
  }
}

void UpgradeManager::OnChangeCoins(int /*balance*/) {
  ResetButtonsData();
}

float UpgradeManager::GetCurrentMultiplier() const {
  return upgrades_->power->GetPowerMultiplier();
}

void UpgradeManager::OnGameFinish(bool state) {
  if (!state) return;
  // The three levels go back together, in the settled level's save when there is one (the store
  // reports a save that fails, and the settlement puts the levels back).
  engine::PreferenceStore::Transaction reset(*prefs_);
  upgrades_->time->ResetData();
  upgrades_->size->ResetData();
  upgrades_->power->ResetData();
  reset.Commit();
}

void UpgradeManager::CheckForTutorial() {
  StartRoutine(HandTutorial());
}

engine::Routine UpgradeManager::HandTutorial() {
  co_await engine::WaitForSeconds(0.1f);
  engine::Runtime& rt = runtime();
  // Level numbers 1 and 2, first attempt.
  const bool due = static_cast<unsigned>(GameSession::Of(rt).lvlCount - 1) < 2u &&
                   GameSession::Of(rt).attemptCount == 1;
  if (!due) co_return;
  SetSortOrder(newSortOrder_);
  ResetButtonsPlace();
  const int index = GetRequiredIndexForHandTutorial();
  engine::Transform* overlay = blackImg_;
  if (index == -1) {
    ObjectHelpers::Hide(overlay->gameObject());
    SetSortOrder(oldSortOrder_);
    ResetButtonsPlace();
    co_return;
  }
  UpgradeButton* button = upgradeBtns_[static_cast<std::size_t>(index)];
  ObjectHelpers::Show(overlay->gameObject());
  button->SetParentAs(*overlay);
  // The offset is in canvas units, as the overlay's own.
  const glm::vec3 at = overlay->InverseTransformPoint(button->transform().position());
  hand_->SetPosition(overlay->TransformPoint(at + handOffset_));
}

int UpgradeManager::GetRequiredIndexForHandTutorial() const {
  engine::Runtime& rt = runtime();
  int best = INT_MAX;
  int index = -1;
  // Ties go to the earlier kind; only power also needs a level left to buy.
  if (upgrades_->time->HasEnoughMoney(rt) && upgrades_->time->GetCurrentLvl() < best) {
    best = upgrades_->time->GetCurrentLvl();
    index = 0;
  }
  if (upgrades_->size->HasEnoughMoney(rt) && upgrades_->size->GetCurrentLvl() < best) {
    best = upgrades_->size->GetCurrentLvl();
    index = 1;
  }
  if (upgrades_->power->HasEnoughMoney(rt) && upgrades_->power->GetCurrentLvl() < best &&
      upgrades_->power->IsUpgradesAvailable()) {
    index = 2;
  }
  return index;
}

void UpgradeManager::SetSortOrder(int order) {
  upgradeCanvas_->SetSortingOrder(order);
}

void UpgradeManager::ResetButtonsPlace() {
  for (UpgradeButton* button : upgradeBtns_) button->ResetParentAndIndex();
}

}  // namespace vantrel
