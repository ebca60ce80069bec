#pragma once

#include <string>

#include "core/upgrade_data_asset.h"
#include "platform/runtime/component.h"
#include "platform/ui/text.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
namespace tween {
class TweenManager;
}
}  // namespace engine

namespace vantrel {

// One button of the upgrade panel: it shows its kind's level and the price of the next one, or
// a max tag at the last level, and looks dimmed when the balance does not cover the price (it
// stays pressable). A hint can lift it above its dark overlay and put it back.
class UpgradeButton : public engine::Component {
 public:
  struct Setup {
    engine::tween::TweenManager& tweens;
    engine::CanvasGroup& alphaGroup;
    engine::Text& levelText;
    engine::Text& upgradeCostText;
    engine::GameObject& maxTag;
    engine::GameObject& priceTxtContainer;
    engine::GameObject& lvlTxtContainer;
  };

  explicit UpgradeButton(Setup setup);

  // Level and price, or the max tag; dimmed unless the next level can be paid for.
  template <class T>
  void UpgradeTextInfo(const UpgradeDataAsset<T>& upgradeDataAsset) {
    if (upgradeDataAsset.IsUpgradesAvailable()) {
      ShowLevelAndPrice(upgradeDataAsset.GetCurrentLvl(), upgradeDataAsset.GetPrice());
      ToggleInteractable(upgradeDataAsset.HasEnoughMoney(runtime()));
    } else {
      ShowMaxTag();
      ToggleInteractable(false);
    }
  }
  // Full alpha when affordable, 0.55 otherwise; only the look changes.
  void ToggleInteractable(bool flag);
  // The floating notice: it grows by 0.75, fades and rises away.
  void NotEnoughMoney();

  void SaveParentAndIndex();
  void ResetParentAndIndex();
  // Above the overlay: its first child, drawn over the dark image.
  void SetParentAs(engine::Transform& blackImg);

  float alpha() const;
  bool showsMaxTag() const;
  const std::string& levelShown() const { return levelText_->text(); }
  const std::string& priceShown() const { return upgradeCostText_->text(); }

 private:
  void ShowLevelAndPrice(int level, int price);
  void ShowMaxTag();

  engine::tween::TweenManager* tweens_;
  engine::CanvasGroup* alphaGroup_;
  engine::Text* levelText_;
  engine::Text* upgradeCostText_;
  engine::GameObject* maxTag_;
  engine::GameObject* priceTxtContainer_;
  engine::GameObject* lvlTxtContainer_;
  engine::Transform* initialParent_ = nullptr;  // the panel's row, once saved
  int initialChildIndex_ = 0;
};

}  // namespace vantrel
