/*
 * Drives the look of one upgrade button and its moves between its own row and an overlay.
 * SaveParentAndIndex must run before SetParentAs, or the overlay would be remembered as the
 * button's home when ResetParentAndIndex puts it back.
 */
#include "meta/upgrade_button.h"

#include <string>

#include "core/not_enough_money.h"
#include "core/object_helpers.h"
#include "meta/keep_on_screen.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/canvas_group.h"

namespace vantrel {

UpgradeButton::UpgradeButton(Setup setup)
    : tweens_(&setup.tweens),
      alphaGroup_(&setup.alphaGroup),
      levelText_(&setup.levelText),
      upgradeCostText_(&setup.upgradeCostText),
      maxTag_(&setup.maxTag),
      priceTxtContainer_(&setup.priceTxtContainer),
      lvlTxtContainer_(&setup.lvlTxtContainer) {}

void UpgradeButton::ShowLevelAndPrice(int level, int price) {
  levelText_->SetText(std::to_string(level));
  upgradeCostText_->SetText(std::to_string(price));
  ObjectHelpers::Hide(*maxTag_);
  ObjectHelpers::Show(*priceTxtContainer_);
  ObjectHelpers::Show(*lvlTxtContainer_);
}

void UpgradeButton::ShowMaxTag() {
  ObjectHelpers::Show(*maxTag_);
  ObjectHelpers::Hide(*priceTxtContainer_);
  ObjectHelpers::Hide(*lvlTxtContainer_);
}

void UpgradeButton::ToggleInteractable(bool flag) {
  alphaGroup_->SetAlpha(flag ? 1.0f : 0.55f);
}

float UpgradeButton::alpha() const {
  return alphaGroup_->alpha();
}

bool UpgradeButton::showsMaxTag() const {
  return maxTag_->activeSelf();
}

// Hangs the notice on the button's grandparent where there is one, otherwise on its parent; a
// button without a parent shows none.
void UpgradeButton::NotEnoughMoney() {
  engine::Transform* parent = transform().parent();
  if (parent && parent->parent()) parent = parent->parent();
  if (!parent) return;
  engine::CanvasGroup* notice = SpawnNotEnoughMoneyNotification(runtime(), *parent);
  if (!notice) return;
  engine::Transform& t = notice->transform();
  // Adds to the scale rather than multiplying it: a notice at 1 becomes 1.75.
  t.SetLocalScale(t.localScale() + glm::vec3(0.75f));
  FloatNoticeAway(*tweens_, *notice);
}

void UpgradeButton::SaveParentAndIndex() {
  initialParent_ = transform().parent();
  initialChildIndex_ = gameObject().GetSiblingIndex();
}

void UpgradeButton::ResetParentAndIndex() {
  engine::Transform* parent = initialParent_;
  if (!parent) return;  // not saved yet: the button has not left its row
  // Already in its row, so only the order among its siblings is restored and no move between
  // parents is needed.
  if (transform().parent() == parent) {
    gameObject().SetSiblingIndex(initialChildIndex_);
    return;
  }
  ReparentKeepingScreenPlace(gameObject(), parent->gameObject(), initialChildIndex_);
}

// Leaves the saved parent and index untouched, so the way back stays known.
void UpgradeButton::SetParentAs(engine::Transform& blackImg) {
  ReparentKeepingScreenPlace(gameObject(), blackImg.gameObject(), 0);
}

}  // namespace vantrel
