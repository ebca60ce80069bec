#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "../platform/store/store_test_util.h"
#include "platform/runtime/runtime.h"
#include "platform/services/analytics.h"
#include "platform/services/sdk.h"
#include "platform/store/preference_store.h"
#include "platform/store/resource_store.h"
#include "scene/game_content.h"

namespace scene {

// The shipped assets (VANTREL_ASSETS, else ./assets).
std::filesystem::path SourceAssets();

// The game as the app boots it: a save store in a temp folder, the SDK and analytics, the shipped
// content with its scenes, and the boot scene loaded. A fixture that needs more (a front end,
// physics) adds them as its own members and calls Boot() from its constructor once they exist.
class BootedGame : public testing::Test {
 protected:
  // Resets the game's statics, registers the services, loads the content and the boot scene;
  // throws when the content does not load.
  void Boot();

  std::unique_ptr<GameContent> content;
  store_test::TempDir dir;
  store_test::CapturedTrace trace;
  engine::PreferenceStore prefs;
  engine::Runtime runtime{1};
  engine::PublisherSdk sdk{runtime};
  engine::Analytics analytics{runtime};
  engine::ResourceStore resources{SourceAssets()};
};

}  // namespace scene
