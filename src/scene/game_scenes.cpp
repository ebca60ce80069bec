#include "scene/game_scenes.h"

#include <fmt/format.h>

#include "collect/hole_parent.h"
#include "core/black_screen_canvas.h"
#include "core/collected_count_text.h"
#include "core/progress_controller.h"
#include "core/scene_changer.h"
#include "core/spawned_objects_parent.h"
#include "core/too_difficult_panel.h"
#include "feedback/audio_manager_data.h"
#include "feedback/custom_haptic.h"
#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "flow/managers.h"
#include "meta/coin_manager.h"
#include "meta/upgrade_manager.h"
#include "platform/input/main_action.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/services/analytics.h"
#include "platform/services/haptics.h"
#include "platform/services/sdk.h"
#include "platform/store/preference_store.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/ui_factory.h"
#include "scene/canvas_layers.h"
#include "scene/car_templates.h"
#include "scene/collect_scene.h"
#include "scene/colour.h"
#include "scene/game_content.h"
#include "scene/meta_scene.h"
#include "scene/palette.h"
#include "scene/race_scene.h"
#include "scene/result_scene.h"
#include "scene/start_object.h"
#include "scene/track_template.h"
#include "scene/ui_building.h"

namespace scene {

namespace {

using namespace vantrel;
using engine::GameObject;
using engine::ui::Place;

// A full-screen dimmed layer with a rounded card in its middle; returns the card.
GameObject& CardOverlay(engine::Scene& scene, const std::string& name, GameObject& canvas,
                        const glm::vec2& cardSize) {
  engine::Image& dim =
      engine::ui::CreateImage(scene, name, canvas, Place::Fill(), Rgb(30, 34, 52, 0.55f));
  return CreateRoundedImage(scene, "Card", dim.gameObject(),
                            Place::At(glm::vec2(0.5f), {}, cardSize), kPanelCard, 44.0f)
      .gameObject();
}

engine::Text& Title(engine::Scene& scene, GameObject& parent, const glm::vec2& position,
                    std::string text, float size = 72.0f) {
  return CreateBoldText(scene, "Title", parent,
                        Place::At({0.5f, 1.0f}, position, {820.0f, size * 1.4f}), std::move(text),
                        size, kInk);
}

// --- Boot scene -------------------------------------------------------------------------------

void BuildBoot(engine::Scene& scene) {
  engine::Canvas& canvas = engine::ui::CreateCanvas(scene, "Boot Canvas");
  GameObject& root = canvas.gameObject();
  engine::ui::CreateImage(scene, "Background", root, Place::Fill(), Rgb(141, 190, 240));
  Title(scene, root, {0.0f, -760.0f}, "VANTREL", 120.0f).outline = true;
  engine::Slider& bar = engine::ui::CreateSlider(
      scene, "Loading", root, Place::At({0.5f, 0.0f}, {0.0f, 320.0f}, {720.0f, 44.0f}), kTrack,
      kAccent);
  bar.interactable = false;
  bar.SetValueWithoutNotify(0.0f);
  engine::ui::CreateText(scene, "Loading Label", root,
                         Place::At({0.5f, 0.0f}, {0.0f, 400.0f}, {720.0f, 60.0f}), "Loading...",
                         40.0f, kInk);
  scene.CreateObject("SceneChanger")
      .AddComponent<SceneChanger>(
          scene.runtime().RequireService<engine::PublisherSdk>("the boot scene"), &bar);
}

// --- Game scene -------------------------------------------------------------------------------

// The game scene's parts that the managers and the listeners refer to.
struct GameSceneParts {
  GameObject* startButton = nullptr;
  GameManager::Panels panels;
  TooDifficultPanel* tooDifficultPanel = nullptr;
  engine::Text* levelLabel = nullptr;
  HoleParent* hole = nullptr;
  MetaParts meta;
};

void BuildListenerHost(engine::Scene& scene) {
  // First root: its listeners are enabled before anything else in the scene, in table order,
  // and before the first level instance subscribes its own.
  scene.CreateObject("EventListeners");
}

void BuildFeedback(engine::Scene& scene, const GameContent& content) {
  engine::Runtime& runtime = scene.runtime();
  auto& prefs = runtime.RequireService<engine::PreferenceStore>("the game's feedback");
  // Both register themselves as the run's GameAudio and GameHaptics, which the rest of the scene
  // is built with. The sound's taps go through the haptic switch.
  GameObject& audioObject = scene.CreateObject("AudioManager");
  auto& haptics =
      scene.CreateObject("CustomHaptic")
          .AddComponent<CustomHaptic>(
              runtime, prefs, runtime.RequireService<engine::Haptics>("the game's haptics"));
  AddAudioManager(audioObject, content.sounds, prefs, haptics);
}

void BuildWorld(engine::Scene& scene) {
  GameObject& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.transform().SetPosition({0.0f, 15.0f, -13.0f});
  cameraObject.transform().SetEulerAngles({48.0f, 0.0f, 0.0f});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.fieldOfView = 55.0f;
  camera.fogStart = 25.0f;
  camera.fogEnd = 70.0f;

  GameObject& sun = scene.CreateObject("Sun");
  sun.transform().SetEulerAngles({52.0f, -35.0f, 0.0f});
  sun.AddComponent<engine::Light>();
}

// The top of the screen, placed by the boxes' top edges: the level on its plate, the progress bar
// under it, and under the bar a plate with what has been swallowed of the level (left) and the
// attempt (right). The growth ring keeps the top left and the coin counter the top right.
void BuildHud(engine::Scene& scene, GameObject& canvas, GameSceneParts& parts) {
  CreateRoundedImage(scene, "Level Plate", canvas,
                     Place::At({0.5f, 1.0f}, {0.0f, -36.0f}, {360.0f, 96.0f}), kCard, 48.0f)
      .raycastTarget = false;
  parts.levelLabel = &CreateBoldText(scene, "Level Label", canvas,
                                     Place::At({0.5f, 1.0f}, {0.0f, -44.0f}, {340.0f, 80.0f}),
                                     "Level 1", 60.0f, kInk);

  engine::Slider& bar = engine::ui::CreateSlider(
      scene, "Level Progress", canvas, Place::At({0.5f, 1.0f}, {0.0f, -156.0f}, {520.0f, 40.0f}),
      kTrack, kAccent);
  bar.interactable = false;
  bar.SetValueWithoutNotify(0.0f);

  // The plate carries its two labels, so that it goes with them once the collect phase ends.
  engine::Image& info =
      CreateRoundedImage(scene, "Info Plate", canvas,
                         Place::At({0.5f, 1.0f}, {0.0f, -216.0f}, {520.0f, 64.0f}), kCard, 32.0f);
  info.raycastTarget = false;
  engine::Text& collected =
      CreateBoldText(scene, "Collected", info.gameObject(),
                     Place::At({0.5f, 1.0f}, {-116.0f, -4.0f}, {240.0f, 56.0f}), "", 36.0f, kInk,
                     engine::TextAnchor::MiddleLeft);
  collected.gameObject().AddComponent<CollectedCountText>(collected);
  engine::Text& attempt =
      engine::ui::CreateText(scene, "Attempt Label", info.gameObject(),
                             Place::At({0.5f, 1.0f}, {116.0f, -4.0f}, {240.0f, 56.0f}),
                             "ATTEMPT: 1", 36.0f, kSoftInk, engine::TextAnchor::MiddleRight);
  canvas.AddComponent<ProgressController>(
      scene.runtime().RequireService<engine::tween::TweenManager>("the progress bar"), bar, attempt,
      info.gameObject());
}

void BuildTooDifficultPanel(engine::Scene& scene, const GameContent& content,
                            GameSceneParts& parts) {
  const ChannelWiring& wiring = content.wiring;
  GameObject& canvas =
      engine::ui::CreateCanvas(scene, "OfferCanvas", canvas_layer::kOffer).gameObject();
  engine::RectTransform& holder =
      engine::ui::CreateRect(scene, "TooDifficultPanel", canvas, Place::Fill());
  GameObject& card = CardOverlay(scene, "Panel", holder.gameObject(), {900.0f, 760.0f});
  Title(scene, card, {0.0f, -90.0f}, "Too difficult?");
  // The offer's heading, line and claim label are the help's, set as the offer opens.
  engine::Text& heading = CreateBoldText(
      scene, "Help", card, Place::At(glm::vec2(0.5f), {0.0f, 140.0f}, {780.0f, 80.0f}), "", 52.0f,
      kButton);
  engine::Text& line = engine::ui::CreateText(
      scene, "Offer", card, Place::At(glm::vec2(0.5f), {0.0f, 20.0f}, {780.0f, 140.0f}), "", 42.0f,
      kSoftInk);
  line.wrap = true;
  engine::Button& claim = CreateGameButton(
      scene, "Claim", card, Place::At({0.5f, 0.0f}, {0.0f, 200.0f}, {460.0f, 130.0f}), "CLAIM ALL",
      kButton);
  claim.gameObject().AddComponent<engine::MainAction>();  // the offer's highlighted answer
  engine::Button& close = CreateGameButton(scene, "Close", card,
                                           Place::At({0.5f, 0.0f}, {0.0f, 60.0f}, {460.0f, 100.0f}),
                                           "NO THANKS", Rgb(255, 255, 255, 0.0f), kSoftInk);
  auto& panel = holder.gameObject().AddComponent<TooDifficultPanel>(TooDifficultPanel::Setup{
      scene.runtime().RequireService<engine::Analytics>("the too-difficult panel"),
      *card.parent(),
      TooDifficultPanel::ClaimChannels{&wiring.Channel<vantrel::channel::ClaimTimeBooster>(),
                                       &wiring.Channel<vantrel::channel::ClaimMagnetBooster>(),
                                       &wiring.Channel<vantrel::channel::ClaimSpeedBooster>()},
      heading,
      line,
      *claim.gameObject().GetComponentInChildren<engine::Text>(),
      {"FREE BOOSTERS", "Take the timer, magnet and speed boosts for free", "CLAIM ALL"},
      {"HEAD START",
       fmt::format("Your car starts the next race {:g} m closer to the finish",
                   content.race->tuning.headStart),
       "CLAIM"}});
  claim.onClick.AddPersistent([target = engine::Handle<TooDifficultPanel>(&panel)] {
    if (target) target->OnClickClaimButton();
  });
  close.onClick.AddPersistent([target = engine::Handle<TooDifficultPanel>(&panel)] {
    if (target) target->OnClickCloseButton();
  });
  parts.tooDifficultPanel = &panel;
}

// The overlay that darkens the screen behind a highlighted object; closed until the scene's hints
// open it.
void BuildBlackScreen(engine::Scene& scene) {
  engine::Canvas& canvas =
      engine::ui::CreateCanvas(scene, "BlackScreenCanvas", canvas_layer::kBlackScreen);
  GameObject& root = canvas.gameObject();
  engine::ui::CreateImage(scene, "Black", root, Place::Fill(), Rgb(0, 0, 0, 0.6f));
  engine::RectTransform& container =
      engine::ui::CreateRect(scene, "Highlighted", root, Place::Fill());
  root.AddComponent<BlackScreenCanvas>(container.transform()).Close();
}

void BuildScreen(engine::Scene& scene, GameContent& content, GameSceneParts& parts) {
  const ChannelWiring& wiring = content.wiring;
  BuildWorld(scene);
  engine::Canvas& canvas = engine::ui::CreateCanvas(scene, "Game Canvas", canvas_layer::kGame);
  GameObject& root = canvas.gameObject();
  parts.startButton = &BuildStartObject(scene, wiring, root);
  BuildHud(scene, root, parts);
  // Under the panels: the collect phase's world and HUD.
  // The fire panel (its registry entry), the spawn points and the hand-over are built with it,
  // just before the hole is made with the hand-over.
  parts.hole =
      &BuildCollect(scene, content, root, parts.startButton->transform(),
                    [&](GameObject& hole, FieldLayout& fieldLayout) -> vantrel::RaceHandOver& {
                      return BuildRace(scene, content, root, hole, fieldLayout);
                    });
  BuildTooDifficultPanel(scene, content, parts);
  parts.panels = BuildResults(scene, content, root);
  BuildBlackScreen(scene);
  parts.meta = BuildMeta(scene, content);
}

void BuildManagers(engine::Scene& scene, GameContent& content, const GameSceneParts& parts) {
  const ChannelWiring& wiring = content.wiring;
  engine::Runtime& runtime = scene.runtime();
  // The scene wakes as a whole once built, so the managers are all there when the registry
  // wakes and initialises them.
  GameObject& root = scene.CreateObject("Managers");
  root.AddComponent<Managers>(wiring.Channel<vantrel::channel::GameInit>());

  scene.CreateObject("GameManager", &root)
      .AddComponent<GameManager>(
          runtime.RequireService<engine::PublisherSdk>("the game manager"),
          runtime.RequireService<engine::PreferenceStore>("the game manager"),
          wiring.Channel<vantrel::channel::GameFinish>(), parts.panels, *parts.startButton,
          runtime.RequireService<GameAudio>("the game manager"),
          runtime.RequireService<GameHaptics>("the game manager"), parts.hole);

  scene.CreateObject("LevelManager", &root)
      .AddComponent<LevelManager>(LevelManager::Setup{
          runtime.RequireService<engine::PreferenceStore>("the level manager"),
          content.levelSequence, content.collect->TallyEntries(), parts.hole->transform(),
          // The hole is built with this scene and lives as long as the level manager.
          [hole = parts.hole] { hole->OnCompleteTime(); }, *parts.tooDifficultPanel,
          *parts.levelLabel, &wiring.Channel<vantrel::channel::ReachLastBullet>()});

  scene.CreateObject("CoinManager", &root)
      .AddComponent<CoinManager>(
          CoinManager::Setup{runtime.RequireService<engine::PreferenceStore>("the coins"),
                             runtime.RequireService<engine::tween::TweenManager>("the coins"),
                             wiring.Channel<vantrel::channel::CoinsChanged>(), parts.meta.coinText,
                             parts.meta.coinParent, kCoinTemplate});
  scene.CreateObject("UpgradeManager", &root)
      .AddComponent<UpgradeManager>(
          content.collect->upgrades,
          runtime.RequireService<engine::PreferenceStore>("the upgrade manager"),
          parts.meta.upgradePanel, content.meta->look.upgradeHint);
  scene.CreateObject("SpawnedObjectsParent", &root).AddComponent<SpawnedObjectsParent>();
}

void BindListeners(engine::Scene& scene, const ChannelWiring& wiring) {
  GameObject* host = scene.Find("EventListeners");
  wiring.BindSceneResponses(*host, scene);
}

}  // namespace

void RegisterGameScenes(engine::Runtime& runtime, GameContent& content) {
  // The upgrade data lives on this run's save store from now on.
  content.collect->UseUpgrades(runtime.RequireService<engine::ResourceStore>("the game scenes"),
                               runtime.RequireService<engine::PreferenceStore>("the game scenes"));
  content.meta->UseStore(runtime.RequireService<engine::PreferenceStore>("the game scenes"));
  RegisterCollectTemplates(runtime.templates(), content);
  RegisterMetaTemplates(runtime.templates(), content);
  RegisterRaceTemplates(runtime.templates(), *content.race, content.wiring);
  PrepareTrackLook(runtime, *content.race);
  RegisterLevelTemplates(runtime.templates(), content.levelTemplates, content.wiring);
  runtime.RegisterScene(kBootSceneIndex, "Boot", {BuildBoot});

  auto parts = std::make_shared<GameSceneParts>();
  runtime.RegisterScene(
      kGameSceneIndex, "Game",
      {BuildListenerHost, [&content](engine::Scene& scene) { BuildFeedback(scene, content); },
       [&content, parts](engine::Scene& scene) { BuildScreen(scene, content, *parts); },
       [&content, parts](engine::Scene& scene) { BuildManagers(scene, content, *parts); },
       [&content](engine::Scene& scene) { BindListeners(scene, content.wiring); }});
}

}  // namespace scene
