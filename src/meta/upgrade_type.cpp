/*
 * Turns a press on an upgrade button into a purchase. ButtonPress stops early when no level is
 * left or the coins fall short, and otherwise BuyWithCoins decides whether the channel, the hint
 * and the kind's sound follow. The explicit instantiations supply the template bodies to files
 * that see only the header.
 */
#include "meta/upgrade_type.h"

#include "feedback/game_audio.h"
#include "meta/purchase.h"
#include "meta/upgrade_button.h"
#include "meta/upgrade_manager.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene_instance.h"

namespace vantrel {

template <class T>
void UpgradeType<T>::SetTextInfo() {
  upgradeButton_->UpgradeTextInfo(*upgradeDataAsset_);
}

template <class T>
void UpgradeType<T>::ButtonPress() {
  UpgradeDataAsset<T>& data = *upgradeDataAsset_;
  if (!data.IsUpgradesAvailable()) return;
  if (!data.HasEnoughMoney(runtime())) {
    upgradeButton_->NotEnoughMoney();
    return;
  }
  const int price = data.GetPrice();
  // Captured by value, so the second callback can put back the level from before UpgradeByButton.
  const int level = data.GetCurrentLvl();
  const bool bought = BuyWithCoins(
      runtime(), *prefs_, price, 0.3f,
      {[&data] { data.UpgradeByButton(); }, [&data, level] { data.RestoreLevel(level); }});
  if (!bought) return;
  onUpgrade_->Raise();
  engine::SceneInstance<UpgradeManager>(runtime())->CheckForTutorial();
  OnUpgrade();
}

template class UpgradeType<TimeData>;
template class UpgradeType<SizeDataForUpgradeButton>;
template class UpgradeType<PowerData>;

void TimerUpgradeType::OnUpgrade() {
  audio_->UpgradeTime();
}

void SizeUpgradeType::OnUpgrade() {
  audio_->UpgradeSize();
}

void PowerUpgradeType::OnUpgrade() {
  audio_->UpgradePower();
}

}  // namespace vantrel
