#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "../core/core_fixture.h"
#include "collect/level.h"
#include "core/spawned_objects_parent.h"
#include "core/too_difficult_panel.h"
#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "flow/managers.h"
#include "meta/coin_manager.h"
#include "meta/upgrade_assets.h"
#include "meta/upgrade_button.h"
#include "meta/upgrade_manager.h"
#include "platform/store/resource_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "race/assemble_button.h"
#include "race/assemble_manager.h"

namespace vantrel::testing_flow {

// A result panel that records when it is opened, with the frame; money shows on moneyTxt, the
// burst starts at burstStart.
class RecordingPanel : public ResultPanel {
 public:
  RecordingPanel(std::vector<std::string>& log, std::string label, engine::Text& moneyTxt,
                 engine::Transform& burstStart)
      : ResultPanel(moneyTxt, burstStart), log_(&log), label_(std::move(label)) {}
  void Open() override {
    ResultPanel::Open();
    log_->push_back(label_ + " " + std::to_string(runtime().time().frameCount));
  }

 private:
  std::vector<std::string>* log_;
  std::string label_;
};

// The game base's fixture with the shipped upgrade data and the flow's managers: a level
// manager's parts, the registry with every manager under it, and level templates registered on
// demand.
class FlowFixture : public testing_core::CoreFixture {
 protected:
  engine::ResourceStore resources_{std::getenv("VANTREL_ASSETS") ? std::getenv("VANTREL_ASSETS")
                                                                 : "assets"};
  UpgradeAssets upgrades_;

  FlowFixture() {
    auto loaded = LoadUpgradeAssets(resources_, prefs_);
    if (!loaded) throw std::runtime_error(loaded.error());
    upgrades_ = std::move(loaded.value());
  }

  // What a level manager works with: the hole it puts back at the origin, the too-difficult
  // panel and the level label, made here; the end of the collect phase counted in
  // collectPhaseEnds.
  LevelManager::Setup LevelSetup(LevelSequence sequence, std::vector<GrabbedItem> tally = {}) {
    engine::Scene& scene = runtime_.scene();
    hole_ = &scene.CreateObject("Hole");
    engine::GameObject& holder = scene.CreateObject("TooDifficultPanel");
    tooDifficultOffer_ = &scene.CreateObject("Panel", &holder);
    auto label = [&](const char* name) -> engine::Text& {
      return scene.CreateObject(name, tooDifficultOffer_).AddComponent<engine::Text>();
    };
    offerHeading_ = &label("Help");
    engine::Text& line = label("Offer");
    engine::Text& claim = label("Claim");
    tooDifficultPanel_ = &holder.AddComponent<TooDifficultPanel>(
        TooDifficultPanel::Setup{analytics_,
                                 *tooDifficultOffer_,
                                 TooDifficultPanel::ClaimChannels{},
                                 *offerHeading_,
                                 line,
                                 claim,
                                 {"FREE BOOSTERS", "boosts", "CLAIM ALL"},
                                 {"HEAD START", "ahead", "CLAIM"}});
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
                                   SceneHaptics(), nullptr);
    scene.CreateObject("LevelManager", &root).AddComponent<LevelManager>(LevelSetup(sequence));
    engine::GameObject& coinCounter = scene.CreateObject("CoinCounter");
    scene.CreateObject("CoinManager", &root)
        .AddComponent<CoinManager>(CoinManager::Setup{
            prefs_, tweens_, Channel<IntEventChannelAsset>("IntEventChannel_SO", "CoinsChanged"),
            &coinCounter.AddComponent<engine::Text>(),
            &scene.CreateObject("Landing", &coinCounter).transform(), ""});
    scene.CreateObject("UpgradeManager", &root)
        .AddComponent<UpgradeManager>(upgrades_, prefs_, UpgradePanel(), UpgradeHintPlacement{});
    scene.CreateObject("SpawnedObjectsParent", &root).AddComponent<SpawnedObjectsParent>();
  }

  // The upgrade panel's parts, bare: a canvas, the hint's overlay and hand, and three buttons.
  UpgradeManager::Panel UpgradePanel() {
    engine::Scene& scene = runtime_.scene();
    engine::GameObject& canvas = scene.CreateObject("UpgradeCanvas");
    engine::GameObject& overlay = scene.CreateObject("HintOverlay", &canvas);
    UpgradeManager::Panel panel{&canvas.AddComponent<engine::Canvas>(), &overlay.transform(),
                                &scene.CreateObject("Hand", &overlay).transform()};
    engine::GameObject& row = scene.CreateObject("Buttons", &canvas);
    for (UpgradeButton*& button : panel.upgradeBtns) {
      engine::GameObject& card = scene.CreateObject("Upgrade", &row);
      engine::GameObject& level = scene.CreateObject("Level", &card);
      engine::GameObject& price = scene.CreateObject("Price", &card);
      button = &card.AddComponent<UpgradeButton>(UpgradeButton::Setup{
          tweens_, card.AddComponent<engine::CanvasGroup>(), level.AddComponent<engine::Text>(),
          price.AddComponent<engine::Text>(), scene.CreateObject("Max", &card), price, level});
    }
    return panel;
  }

  engine::GameObject* hole_ = nullptr;
  engine::GameObject* tooDifficultOffer_ = nullptr;
  TooDifficultPanel* tooDifficultPanel_ = nullptr;
  engine::Text* offerHeading_ = nullptr;  // the offer's heading names the help
  engine::Text* levelLabel_ = nullptr;
  int collectPhaseEnds_ = 0;

  // A recording result panel under parent, with its money label (whose place the burst starts
  // from).
  RecordingPanel& AddRecordingPanel(engine::GameObject& parent, const std::string& label,
                                    std::vector<std::string>& log) {
    engine::GameObject& panel = runtime_.scene().CreateObject(label, &parent);
    auto& money = runtime_.scene().CreateObject("Money", &panel).AddComponent<engine::Text>();
    return panel.AddComponent<RecordingPanel>(log, label, money, money.transform());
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
};

}  // namespace vantrel::testing_flow
