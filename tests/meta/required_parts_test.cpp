// A part the economy cannot work without, left out where the scene is built, stops the build
// with a message instead of leaving a counter or a panel that silently does nothing.

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/channels/channel_assets.h"
#include "meta/coin_manager.h"
#include "meta/upgrade_assets.h"
#include "meta/upgrade_manager.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/store/preference_store.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace {

TEST(RequiredPartsTest, TheCoinsWithoutTheirCounterAndAPanelShortOfAButtonAreRefused) {
  engine::Runtime runtime;
  engine::PreferenceStore prefs;
  engine::tween::TweenManager tweens{runtime};
  vantrel::ChannelAssets channels;
  auto& coinsChanged = channels.Create<vantrel::IntEventChannelAsset>("CoinsChanged");
  engine::GameObject& managers = runtime.scene().CreateObject("Managers");
  engine::Text& label = managers.AddComponent<engine::Text>();
  engine::Transform& landing = runtime.scene().CreateObject("Landing").transform();

  using Coins = vantrel::CoinManager::Setup;
  EXPECT_THROW(managers.AddComponent<vantrel::CoinManager>(
                   Coins{prefs, tweens, coinsChanged, &label, nullptr, "Coin"}),
               std::invalid_argument);
  EXPECT_THROW(managers.AddComponent<vantrel::CoinManager>(
                   Coins{prefs, tweens, coinsChanged, nullptr, &landing, "Coin"}),
               std::invalid_argument);
  EXPECT_NO_THROW(managers.AddComponent<vantrel::CoinManager>(
      Coins{prefs, tweens, coinsChanged, &label, &landing, "Coin"}));

  vantrel::UpgradeAssets upgrades;
  engine::GameObject& canvas = runtime.scene().CreateObject("UpgradeCanvas");
  // The canvas and the hint, but none of the three buttons.
  const vantrel::UpgradeManager::Panel panel{&canvas.AddComponent<engine::Canvas>(),
                                             &canvas.transform(), &landing};
  EXPECT_THROW(managers.AddComponent<vantrel::UpgradeManager>(upgrades, prefs, panel,
                                                              vantrel::UpgradeHintPlacement{}),
               std::invalid_argument);
}

}  // namespace
