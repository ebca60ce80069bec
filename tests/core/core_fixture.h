#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../platform/store/store_test_util.h"
#include "core/channels/channel_assets.h"
#include "core/game_manager.h"
#include "core/level.h"
#include "core/level_manager.h"
#include "core/managers.h"
#include "core/spawned_objects_parent.h"
#include "feedback/audio_manager.h"
#include "feedback/custom_haptic.h"
#include "platform/runtime/runtime.h"
#include "platform/services/haptics.h"
#include "platform/services/sdk.h"
#include "platform/store/preference_store.h"

namespace VANTREL::testing_core {

// A result panel that records when it is opened, with the frame.
class RecordingPanel : public ResultPanel {
 public:
  RecordingPanel(std::vector<std::string>& log, std::string label)
      : log_(&log), label_(std::move(label)) {}
  void Open() override {
    ResultPanel::Open();
    log_->push_back(label_ + " " + std::to_string(runtime().time().frameCount));
  }

 private:
  std::vector<std::string>* log_;
  std::string label_;
};

// A runtime with a real preference store in a temp folder, the trace captured, the SDK as a
// service and level templates registered on demand. Statics of the level and game flow are
// reset for each test.
class CoreFixture : public testing::Test {
 protected:
  store_test::TempDir dir;
  ChannelAssets channels;  // outlive the runtime whose listeners use them
  store_test::CapturedTrace trace;
  engine::PreferenceStore prefs;
  engine::Runtime runtime{1};
  engine::PublisherSdk sdk{runtime};
  engine::Haptics haptics{runtime, nullptr, false};

  CoreFixture() {
    prefs.Open(dir.path());
    prefs.AttachRuntime(&runtime);
    runtime.SetService<engine::PreferenceStore>(&prefs);
    runtime.SetService<engine::PublisherSdk>(&sdk);
    runtime.SetService<engine::Haptics>(&haptics);
    runtime.SetTraceSink(&trace);
    LevelManager::s_lvlCount = 0;
    LevelManager::s_LvlIndex = 1;
    LevelManager::s_attemptCount = 1;
    LevelManager::s_IsBonusLvl = false;
    LevelManager::s_IsMagnetBoosterTutOn = false;
    GameManager::s_isGameOver = false;
  }

  template <class T>
  T& Channel(const std::string& className, const std::string& name) {
    if (auto* existing = channels.Find<T>(name)) return *existing;
    return *static_cast<T*>(channels.Create(className, name));
  }

  // A level template at path whose root carries a Level (BonusLvl when bonus).
  void RegisterLevel(const std::string& path, bool bonus = false) {
    runtime.templates().Register(path, [path, bonus](engine::Scene& scene) -> engine::GameObject& {
      engine::GameObject& root = scene.CreateObject(path);
      if (bonus) {
        root.AddComponent<BonusLvl>(nullptr, nullptr);
      } else {
        root.AddComponent<Level>(nullptr, nullptr);
      }
      return root;
    });
  }
  void RegisterLevels(int from, int to) {
    for (int i = from; i <= to; ++i) RegisterLevel(LevelManager::TemplatePath(i, false));
  }

  // The preference writes traced so far, as "Key=value".
  std::vector<std::string> PrefWrites() const {
    std::vector<std::string> writes;
    for (const auto& e : trace.events) {
      if (e["ev"] == "pref")
        writes.push_back(e["key"].get<std::string>() + "=" + e["value"].dump());
    }
    return writes;
  }
  std::vector<nlohmann::json> Events(const std::string& ev) const {
    std::vector<nlohmann::json> out;
    for (const auto& e : trace.events) {
      if (e["ev"] == ev) out.push_back(e);
    }
    return out;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.Frame(1.0f / 60.0f);
  }
};

}  // namespace VANTREL::testing_core
