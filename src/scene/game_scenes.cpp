#include "scene/game_scenes.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/level_manager.h"
#include "core/managers.h"
#include "core/result_panel.h"
#include "core/scene_changer.h"
#include "core/spawned_objects_parent.h"
#include "core/start_button.h"
#include "core/too_difficult_panel.h"
#include "feedback/audio_manager_data.h"
#include "feedback/custom_haptic.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "scene/game_content.h"

namespace scene {

namespace {

using namespace VANTREL;

void BuildBoot(engine::Scene& scene) {
  scene.CreateObject("SceneChanger").AddComponent<SceneChanger>();
}

// The game scene's objects that answer channels or are referenced by the managers.
struct GameSceneParts {
  engine::GameObject* startButton = nullptr;
  ResultPanel* resultPanel = nullptr;
  TooDifficultPanel* tooDifficultPanel = nullptr;
};

void BuildListenerHost(engine::Scene& scene) {
  // First root: its listeners are enabled before anything else in the scene, in table order,
  // and before the first level instance subscribes its own.
  scene.CreateObject("EventListeners");
}

void BuildScreen(engine::Scene& scene, const ChannelWiring& wiring, GameSceneParts& parts) {
  engine::GameObject& start = scene.CreateObject("StartButton");
  start.AddComponent<StartButton>(
      wiring.HolderChannel<VoidEventChannel_SO>("StartButton", "_OnGameStartEvent"));
  parts.startButton = &start;

  engine::GameObject& result = scene.CreateObject("ResultPanel");
  parts.resultPanel = &result.AddComponent<ResultPanel>();

  engine::GameObject& tooDifficult = scene.CreateObject("TooDifficultPanel");
  engine::GameObject& offer = scene.CreateObject("Panel", &tooDifficult);
  parts.tooDifficultPanel = &tooDifficult.AddComponent<TooDifficultPanel>(
      offer, TooDifficultPanel::ClaimChannels{wiring.HolderChannel<VoidEventChannel_SO>(
                                                  "TooDifficultPanel", "_ClaimTimerBoosterEvent"),
                                              wiring.HolderChannel<VoidEventChannel_SO>(
                                                  "TooDifficultPanel", "_ClaimMagnetBoosterEvent"),
                                              wiring.HolderChannel<VoidEventChannel_SO>(
                                                  "TooDifficultPanel", "_ClaimSpeedBoosterEvent")});
}

void BuildFeedback(engine::Scene& scene, const GameContent& content) {
  AddAudioManager(scene.CreateObject("AudioManager"), content.audioData);
  scene.CreateObject("CustomHaptic").AddComponent<CustomHaptic>();
}

void BuildManagers(engine::Scene& scene, GameContent& content, const GameSceneParts& parts) {
  const ChannelWiring& wiring = content.wiring;
  // The scene wakes as a whole once built, so the managers are all there when the registry
  // wakes and initialises them.
  engine::GameObject& root = scene.CreateObject("Managers");
  root.AddComponent<Managers>(
      wiring.HolderChannel<VoidEventChannel_SO>("Managers", "_OnGameInit_SO_Void"));

  engine::GameObject& game = scene.CreateObject("GameManager", &root);
  game.AddComponent<GameManager>(
      wiring.HolderChannel<BoolEventChannel_SO>("GameManager", "_OnGameFinish_SO_Bool"),
      GameManager::Panels{parts.resultPanel, parts.resultPanel, parts.resultPanel},
      parts.startButton);

  engine::GameObject& levels = scene.CreateObject("LevelManager", &root);
  auto& levelManager = levels.AddComponent<LevelManager>(
      content.levelSequence,
      wiring.HolderChannel<VoidEventChannel_SO>("LevelManager", "_OnReahLastBullet"));
  levelManager.SetTooDifficultPanel(parts.tooDifficultPanel);

  scene.CreateObject("SpawnedObjectsParent", &root).AddComponent<SpawnedObjectsParent>();
}

void BindListeners(engine::Scene& scene, const ChannelWiring& wiring) {
  engine::GameObject* host = scene.Find("EventListeners");
  const std::vector<std::string> waiting = wiring.BindSceneResponses(*host, scene);
  if (!waiting.empty()) {
    engine::log::Warning(
        "channel responses not bound, their components are not in this build yet: {}",
        fmt::join(waiting, ", "));
  }
}

}  // namespace

void RegisterGameScenes(engine::Runtime& runtime, GameContent& content) {
  RegisterLevelTemplates(runtime.templates(), content.levelTemplates, content.wiring);
  runtime.RegisterScene(kBootSceneIndex, "Boot", {BuildBoot});

  auto parts = std::make_shared<GameSceneParts>();
  runtime.RegisterScene(
      kGameSceneIndex, "Game",
      {BuildListenerHost, [&content](engine::Scene& scene) { BuildFeedback(scene, content); },
       [&content, parts](engine::Scene& scene) { BuildScreen(scene, content.wiring, *parts); },
       [&content, parts](engine::Scene& scene) { BuildManagers(scene, content, *parts); },
       [&content](engine::Scene& scene) { BindListeners(scene, content.wiring); }});
}

}  // namespace scene
