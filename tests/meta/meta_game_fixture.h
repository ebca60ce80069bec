#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "../platform/store/store_test_util.h"
#include "flow/level_manager.h"
#include "flow/managers.h"
#include "meta/booster_element.h"
#include "meta/booster_info_asset.h"
#include "meta/booster_manager.h"
#include "meta/coin_manager.h"
#include "meta/upgrade_assets.h"
#include "meta/upgrade_button.h"
#include "meta/upgrade_manager.h"
#include "platform/input/input.h"
#include "platform/runtime/game_object.h"
#include "platform/store/preference_store.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "support/booted_game.h"

namespace meta_test {

// The whole game headless, started on a level chosen through the save store (a fresh run per
// test), with short names for the economy's parts.
class MetaGameTest : public testing::Test {
 protected:
  // Saves these values, boots, and waits for the level's set-up (the game-init raise).
  void StartWith(const std::map<std::string, int>& saved) {
    for (const auto& [key, value] : saved) game_.prefs().SetInt(key, value);
    ASSERT_TRUE(game_.StartGame());
  }
  // Level number n (0 the first), first attempt, a normal template, with some coins.
  void StartOnLevel(int levelNumber, int coins, std::map<std::string, int> more = {}) {
    more.emplace("LevelCount", levelNumber);
    more.emplace("TempLvl", levelNumber + 1);
    more.emplace("Coin", coins);
    StartWith(more);
  }

  // Presses a UI element where it is on the screen now, as a finger would.
  void PressUi(const engine::Component& element) {
    game_.frontEnd().ui().Layout();  // headless, nothing else lays the screen out
    const auto corners = element.GetComponent<engine::RectTransform>()->screenCorners();
    game_.input().InjectTap((corners[0] + corners[2]) * 0.5f);
    game_.Frames(2);
  }

  engine::Runtime& runtime() { return game_.runtime(); }
  vantrel::CoinManager& coins() { return *vantrel::Managers::coinManager(runtime()); }
  vantrel::UpgradeManager& upgrades() { return *vantrel::Managers::upgradeManager(runtime()); }
  vantrel::UpgradeAssets& assets() { return game_.content().collect->upgrades; }
  vantrel::BoosterManager& boosters() { return *game_.Find<vantrel::BoosterManager>(); }
  std::int32_t balance() { return vantrel::CoinManager::coin(runtime()); }
  const std::string& CoinLabel() {
    return runtime()
        .scene()
        .Find("CoinCanvas/CoinCounter/Coins")
        ->GetComponent<engine::Text>()
        ->text();
  }
  // What the save folder holds, on disk.
  int Saved(const std::string& key, int absent = -999) {
    return static_cast<int>(store_test::SavedInt(game_.saveFolder(), key, absent));
  }
  int Sounds(const std::string& cue) const { return game_.trace.Count("sound", cue, "cue"); }
  int Analytics(const std::string& name) const { return game_.trace.Count("analytics", name); }

  test_support::BootedGame game_;
};

}  // namespace meta_test
