#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../platform/store/store_test_util.h"
#include "core/channels/channel_assets.h"
#include "feedback/game_audio.h"
#include "feedback/game_haptics.h"
#include "platform/runtime/runtime.h"
#include "platform/services/analytics.h"
#include "platform/services/haptics.h"
#include "platform/services/sdk.h"
#include "platform/store/preference_store.h"
#include "platform/tween/tween_manager.h"

namespace vantrel::testing_core {

// A runtime with a real preference store in a temp folder, the trace captured, and the services
// the game base's parts take (SDK, haptics, tweens, analytics). Each test is a new run, so it
// starts from a fresh game session.
class CoreFixture : public testing::Test {
 protected:
  store_test::TempDir dir_;
  ChannelAssets channels_;  // outlive the runtime whose listeners use them
  store_test::CapturedTrace trace_;
  engine::PreferenceStore prefs_;
  // What plays when a test builds no sound manager or haptic component.
  SilentAudio silentAudio_;
  NoHaptics noHaptics_;
  engine::Runtime runtime_{1};
  engine::PublisherSdk sdk_{runtime_};
  engine::Haptics haptics_{runtime_, nullptr, false};
  engine::Analytics analytics_{runtime_};
  engine::tween::TweenManager tweens_{runtime_};

  CoreFixture() {
    prefs_.Open(dir_.path());
    prefs_.AttachRuntime(&runtime_);
    runtime_.SetService<engine::PreferenceStore>(&prefs_);
    runtime_.SetService<engine::PublisherSdk>(&sdk_);
    runtime_.SetService<engine::Haptics>(&haptics_);
    runtime_.SetService<engine::Analytics>(&analytics_);
    runtime_.SetTraceSink(&trace_);
  }

  // The scene's sound and haptics when the test built them, else none.
  GameAudio& SceneAudio() {
    GameAudio* audio = runtime_.GetService<GameAudio>();
    return audio ? *audio : silentAudio_;
  }
  GameHaptics& SceneHaptics() {
    GameHaptics* haptics = runtime_.GetService<GameHaptics>();
    return haptics ? *haptics : noHaptics_;
  }

  template <class T>
  T& Channel(const std::string& className, const std::string& name) {
    if (auto* existing = channels_.Find<T>(name)) return *existing;
    return *static_cast<T*>(channels_.Create(className, name));
  }

  // The preference writes traced so far, as "Key=value".
  std::vector<std::string> PrefWrites() const {
    std::vector<std::string> writes;
    for (const auto& e : trace_.events) {
      if (e["ev"] == "pref")
        writes.push_back(e["key"].get<std::string>() + "=" + e["value"].dump());
    }
    return writes;
  }
  std::vector<nlohmann::json> Events(const std::string& ev) const {
    std::vector<nlohmann::json> out;
    for (const auto& e : trace_.events) {
      if (e["ev"] == ev) out.push_back(e);
    }
    return out;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime_.Frame(1.0f / 60.0f);
  }
};

}  // namespace vantrel::testing_core
