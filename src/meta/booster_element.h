#pragma once

#include "core/channels/event_channel.h"
#include "platform/runtime/component.h"

namespace engine {
class Analytics;
class CanvasGroup;
class GameObject;
class PreferenceStore;
class Text;
namespace tween {
class TweenManager;
}
}  // namespace engine

namespace vantrel {

class BoosterInfoAsset;

// One button of the booster bar: a press uses one from the booster's stock, or, with none in
// stock, buys one use for its price; either way the booster's channel starts its effect and the
// button is spent for the rest of the level. A press that cannot be paid for shows the
// not-enough-money notice, except during the magnet hint, when it is free.
class BoosterElement : public engine::Component {
 public:
  struct Setup {
    BoosterInfoAsset& info;  // must outlive the button
    engine::Text& countTxt;  // the stock; its parent is the stock badge
    engine::CanvasGroup& canvasGroup;
    VoidEventChannelAsset& onSelectABooster;
    engine::PreferenceStore& prefs;
    engine::tween::TweenManager& tweens;
    engine::Analytics& analytics;
    engine::GameObject* priceTag;  // shown instead of the badge while the stock is empty
  };

  explicit BoosterElement(Setup setup);

  // The button's press.
  void OnClickButton();
  // Pressable at full alpha, or spent at 0.7.
  void SetInteractivity(bool state);

  BoosterInfoAsset& info() const { return *info_; }
  bool isInteractable() const;

 protected:
  void Start() override;

 private:
  void UseBooster();
  void SetCountText();
  void NotEnoughMoney();

  BoosterInfoAsset* info_;
  engine::Text* countTxt_;
  engine::CanvasGroup* canvasGroup_;
  VoidEventChannelAsset* onSelectABoosterEvent_;
  engine::PreferenceStore* prefs_;
  engine::tween::TweenManager* tweens_;
  engine::Analytics* analytics_;
  engine::GameObject* priceTag_;
};

}  // namespace vantrel
