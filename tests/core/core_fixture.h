#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../platform/store/store_test_util.h"
#include "collect/level.h"
#include "core/channels/channel_assets.h"
#include "core/spawned_objects_parent.h"
#include "core/too_difficult_panel.h"
#include "feedback/audio_manager.h"
#include "feedback/custom_haptic.h"
#include "feedback/game_audio.h"
#include "feedback/game_haptics.h"
#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "flow/managers.h"
#include "meta/coin_manager.h"
#include "meta/upgrade_assets.h"
#include "meta/upgrade_manager.h"
#include "platform/runtime/runtime.h"
#include "platform/services/analytics.h"
#include "platform/services/haptics.h"
#include "platform/services/sdk.h"
#include "platform/store/preference_store.h"
#include "platform/store/resource_store.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "race/assemble_button.h"
#include "race/assemble_manager.h"

namespace vantrel::testing_core {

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

// A runtime with a real preference store in a temp folder, the trace captured, the services the
// managers take (SDK, haptics, tweens, analytics), the shipped upgrade data, and level templates
// registered on demand. Each test is a new run, so it starts from a fresh game session.
class CoreFixture : public testing::Test {
 protected:
  store_test::TempDir dir_;
  ChannelAssets channels_;  // outlive the runtime whose listeners use them
  store_test::CapturedTrace trace_;
  engine::PreferenceStore prefs_;
  engine::ResourceStore resources_{std::getenv("VANTREL_ASSETS") ? std::getenv("VANTREL_ASSETS")
                                                                 : "assets"};
  UpgradeAssets upgrades_;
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
    auto loaded = LoadUpgradeAssets(resources_, prefs_);
    if (!loaded) throw std::runtime_error(loaded.error());
    upgrades_ = std::move(loaded.value());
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

  // What a level manager works with: the hole it puts back at the origin, the too-difficult
  // panel and the level label, made here; the end of the collect phase counted in
  // collectPhaseEnds.
  LevelManager::Setup LevelSetup(LevelSequence sequence, std::vector<GrabbedItem> tally = {}) {
    engine::Scene& scene = runtime_.scene();
    hole_ = &scene.CreateObject("Hole");
    engine::GameObject& holder = scene.CreateObject("TooDifficultPanel");
    tooDifficultOffer_ = &scene.CreateObject("Panel", &holder);
    tooDifficultPanel_ = &holder.AddComponent<TooDifficultPanel>(
        analytics_, *tooDifficultOffer_, TooDifficultPanel::ClaimChannels{});
    levelLabel_ = &scene.CreateObject("Level Label").AddComponent<engine::Text>();
    return LevelManager::Setup{prefs_,
                               std::move(sequence),
                               std::move(tally),
                               hole_->transform(),
                               [this] { ++collectPhaseEnds_; },
                               *tooDifficultPanel_,
                               *levelLabel_};
  }

  // The registry with every manager under it, as the game scene builds it; it wakes (and
  // initialises the game) when the caller's batch ends.
  void AddRegistry(engine::GameObject& root, VoidEventChannelAsset& gameInit,
                   BoolEventChannelAsset& gameFinish, GameManager::Panels panels,
                   engine::GameObject& startObject, LevelSequence sequence) {
    engine::Scene& scene = runtime_.scene();
    engine::GameObject& firePanel = scene.CreateObject("FirePanel");
    engine::GameObject& fireButton = scene.CreateObject("FireButton", &firePanel);
    auto& fire = fireButton.AddComponent<AssembleButton>(AssembleButton::Setup{
        Channel<ObstacleAssetAndIntChannelAsset>("Obstacle_SOandIntChannel_SO", "FireObstacles"),
        Channel<VoidEventChannelAsset>("VoidEventChannel_SO", "BulletsOver"),
        fireButton.AddComponent<engine::CanvasGroup>(),
        scene.CreateObject("Counter", &firePanel).AddComponent<engine::Text>()});
    firePanel.AddComponent<AssembleManager>(fire);
    root.AddComponent<Managers>(gameInit);
    scene.CreateObject("GameManager", &root)
        .AddComponent<GameManager>(sdk_, prefs_, gameFinish, panels, startObject, SceneAudio(),
                                   SceneHaptics());
    scene.CreateObject("LevelManager", &root).AddComponent<LevelManager>(LevelSetup(sequence));
    scene.CreateObject("CoinManager", &root)
        .AddComponent<CoinManager>(CoinManager::Setup{
            prefs_, tweens_, Channel<IntEventChannelAsset>("IntEventChannel_SO", "CoinsChanged"),
            nullptr, nullptr, ""});
    scene.CreateObject("UpgradeManager", &root).AddComponent<UpgradeManager>(upgrades_, prefs_);
    scene.CreateObject("SpawnedObjectsParent", &root).AddComponent<SpawnedObjectsParent>();
  }

  engine::GameObject* hole_ = nullptr;
  engine::GameObject* tooDifficultOffer_ = nullptr;
  TooDifficultPanel* tooDifficultPanel_ = nullptr;
  engine::Text* levelLabel_ = nullptr;
  int collectPhaseEnds_ = 0;

  template <class T>
  T& Channel(const std::string& className, const std::string& name) {
    if (auto* existing = channels_.Find<T>(name)) return *existing;
    return *static_cast<T*>(channels_.Create(className, name));
  }

  // A level template at path whose root carries a Level (BonusLvl when bonus).
  void RegisterLevel(const std::string& path, bool bonus = false) {
    runtime_.templates().Register(path, [path, bonus](engine::Scene& scene) -> engine::GameObject& {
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
