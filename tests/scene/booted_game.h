#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/runtime/runtime.h"
#include "platform/store/preference_store.h"
#include "scene/game_content.h"
#include "support/booted_game.h"

namespace scene {

// The shipped assets (VANTREL_ASSETS, else ./assets).
std::filesystem::path SourceAssets();

// The game as the app boots it, with the boot scene loaded, and short names for what the scene
// tests look at.
class BootedGame : public testing::Test {
 protected:
  BootedGame() { game_.Boot(); }

  test_support::BootedGame game_;
  engine::Runtime& runtime_ = game_.runtime();
  test_support::Trace& trace_ = game_.trace;
  engine::PreferenceStore& prefs_ = game_.prefs();
};

}  // namespace scene
