/*
 * Runs one booster button, from the press to the spent state. A press tries the stock first, then
 * the coins, then the free use of the magnet hint, and each that succeeds ends in UseBooster,
 * which refreshes the label, raises the channel and disables the button. The stock lives in the
 * shared asset, so the label is redrawn from it and no copy is kept here.
 */
#include "meta/booster_element.h"

#include <stdexcept>
#include <string>

#include "core/game_session.h"
#include "core/not_enough_money.h"
#include "meta/booster_info_asset.h"
#include "meta/coin_manager.h"
#include "meta/purchase.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/runtime.h"
#include "platform/services/analytics.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace vantrel {

BoosterElement::BoosterElement(Setup setup)
    : info_(&setup.info),
      countTxt_(&setup.countTxt),
      canvasGroup_(&setup.canvasGroup),
      onSelectABoosterEvent_(&setup.onSelectABooster),
      prefs_(&setup.prefs),
      tweens_(&setup.tweens),
      analytics_(&setup.analytics),
      priceTag_(setup.priceTag) {
  // The one part of the setup that can be null; SetCountText uses it unchecked.
  if (!priceTag_) throw std::invalid_argument("a booster button needs its price tag");
}

void BoosterElement::Start() {
  // The booster's asset outlives the scene: the button may be gone when its stock changes.
  info_->onIncCount = [self = engine::Handle<BoosterElement>(this)] {
    if (BoosterElement* element = self.Get()) element->SetCountText();
  };
  // Loading does not call onIncCount, so the label is drawn explicitly afterwards.
  info_->Load();
  SetCountText();
}

void BoosterElement::OnClickButton() {
  engine::Runtime& rt = runtime();
  if (info_->count != 0) {
    info_->OnDecBoosterCount();
    UseBooster();
  } else if (info_->HasEnoughMoney(CoinManager::coin(rt))) {
    // A purchase is used at once and never enters the stock, so the count stays 0. A failed one
    // leaves the button pressable.
    if (!BuyWithCoins(rt, *prefs_, info_->price, 0.7f, {})) return;
    UseBooster();
  } else if (!GameSession::Of(rt).isMagnetBoosterTutOn) {
    NotEnoughMoney();
  } else {
    UseBooster();  // the magnet hint lets a booster be tried for free
  }
}

void BoosterElement::NotEnoughMoney() {
  // Over the bar: the parent of the bar's holder.
  engine::Transform* parent = transform().parent();
  // Climbs at most two levels above the button's parent and stops early at the root, so a shallow
  // hierarchy still gives the notice a place.
  for (int up = 0; up < 2 && parent && parent->parent(); ++up) parent = parent->parent();
  if (!parent) return;
  if (engine::CanvasGroup* notice = SpawnNotEnoughMoneyNotification(runtime(), *parent)) {
    FloatNoticeAway(*tweens_, *notice);
  }
}

void BoosterElement::UseBooster() {
  SetCountText();
  onSelectABoosterEvent_->Raise();
  SetInteractivity(false);
  analytics_->DesignEvent("Booster_" + info_->name() + "_used");
}

void BoosterElement::SetCountText() {
  countTxt_->SetText(std::to_string(info_->count));
  const bool inStock = info_->count != 0;
  if (engine::Transform* badge = countTxt_->transform().parent()) {
    badge->gameObject().SetActive(inStock);
  }
  // Badge and price tag are opposites: using the last one takes the count from 1 to 0, hides the
  // badge and shows the price.
  priceTag_->SetActive(!inStock);
}

void BoosterElement::SetInteractivity(bool state) {
  canvasGroup_->interactable = state;
  canvasGroup_->SetAlpha(state ? 1.0f : 0.7f);
}

bool BoosterElement::isInteractable() const {
  return canvasGroup_->interactable;
}

}  // namespace vantrel
