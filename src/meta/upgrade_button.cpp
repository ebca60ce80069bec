#include "meta/upgrade_button.h"

#include <string>

#include "core/object_helpers.h"
#include "meta/keep_on_screen.h"
#include "meta/not_enough_money.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/canvas_group.h"

namespace vantrel {

UpgradeButton::UpgradeButton(Setup setup)
    : tweens_(&setup.tweens),
      _alphaGroup(setup.alphaGroup),
      _levelText(setup.levelText),
      _upgradeCostText(setup.upgradeCostText),
      _maxTag(setup.maxTag),
      _priceTxtContainer(setup.priceTxtContainer),
      _lvlTxtContainer(setup.lvlTxtContainer) {}

void UpgradeButton::ShowLevelAndPrice(int level, int price) {
  _levelText->SetText(std::to_string(level));
  _upgradeCostText->SetText(std::to_string(price));
  ObjectHelpers::Hide(*_maxTag);
  ObjectHelpers::Show(*_priceTxtContainer);
  ObjectHelpers::Show(*_lvlTxtContainer);
}

void UpgradeButton::ShowMaxTag() {
  ObjectHelpers::Show(*_maxTag);
  ObjectHelpers::Hide(*_priceTxtContainer);
  ObjectHelpers::Hide(*_lvlTxtContainer);
}

void UpgradeButton::ToggleInteractable(bool flag) {
  _alphaGroup->SetAlpha(flag ? 1.0f : 0.55f);
}

float UpgradeButton::alpha() const {
  return _alphaGroup->alpha();
}

bool UpgradeButton::showsMaxTag() const {
  return _maxTag->activeSelf();
}

void UpgradeButton::NotEnoughMoney() {
  engine::Transform* parent = transform().parent();
  if (parent && parent->parent()) parent = parent->parent();
  if (!parent) return;
  engine::CanvasGroup* notice = SpawnNotEnoughMoneyNotification(runtime(), *parent);
  if (!notice) return;
  engine::Transform& t = notice->transform();
  t.SetLocalScale(t.localScale() + glm::vec3(0.75f));
  FloatNoticeAway(*tweens_, *notice);
}

void UpgradeButton::SaveParentAndIndex() {
  _initialParent.Reset(transform().parent());
  _initialChildIndex = gameObject().GetSiblingIndex();
}

void UpgradeButton::ResetParentAndIndex() {
  engine::Transform* parent = _initialParent.Get();
  if (!parent) return;
  if (transform().parent() == parent) {
    gameObject().SetSiblingIndex(_initialChildIndex);
    return;
  }
  ReparentKeepingScreenPlace(gameObject(), parent->gameObject(), _initialChildIndex);
}

void UpgradeButton::SetParentAs(engine::Transform& blackImg) {
  ReparentKeepingScreenPlace(gameObject(), blackImg.gameObject(), 0);
}

}  // namespace vantrel
