#include "scene/race_scene.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "collect/hole_parent.h"
#include "core/camera_director.h"
#include "feedback/game_audio.h"
#include "feedback/game_haptics.h"
#include "flow/hole_race.h"
#include "platform/input/input.h"
#include "platform/input/main_action.h"
#include "platform/physics/physics_world.h"
#include "platform/render/particle_system.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/store/preference_store.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_animation.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/orientation_layout.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_factory.h"
#include "race/acceleration_system.h"
#include "race/assemble_button.h"
#include "race/assemble_manager.h"
#include "race/assembly_payoff.h"
#include "race/counting_panel.h"
#include "race/finish_celebration.h"
#include "race/race_names.h"
#include "race/tutorial_manager.h"
#include "scene/colour.h"
#include "scene/game_content.h"
#include "scene/icon_art.h"
#include "scene/race_content.h"
#include "scene/race_view.h"
#include "scene/ui_building.h"

namespace scene {

namespace {

using namespace vantrel;
using engine::GameObject;
using engine::ui::Place;

const glm::vec4 kFireColour = Rgb(255, 112, 86);
const glm::vec4 kFireInk = Rgb(54, 63, 92);
const glm::vec4 kNamePlate = Rgb(40, 44, 66, 0.92f);

// The fire panel: one big button at the bottom, and over it how many objects are left to fire.
void BuildFirePanel(engine::Scene& scene, GameObject& canvas, const ChannelWiring& wiring,
                    const RaceTuning& tuning) {
  auto& tweens = scene.runtime().RequireService<engine::tween::TweenManager>("the fire panel");
  engine::RectTransform& panel = engine::ui::CreateRect(scene, "FirePanel", canvas, Place::Fill());
  engine::Text& counter = CreateBoldText(scene, "Counter", panel.gameObject(),
                                         Place::At({0.5f, 0.0f}, {0.0f, 470.0f}, {600.0f, 110.0f}),
                                         "x0", 80.0f, Rgb(255, 255, 255));
  counter.outline = true;
  counter.outlineColor = Rgb(54, 63, 92, 0.75f);
  counter.outlineWidth = 5.0f;
  counter.raycastTarget = false;

  engine::Button& button = engine::ui::CreateButton(
      scene, "FireButton", panel.gameObject(),
      Place::At({0.5f, 0.0f}, {0.0f, 260.0f}, {520.0f, 190.0f}), "FIRE!", kFireColour);
  AddButtonFeedback(button);
  button.gameObject().AddComponent<engine::MainAction>();
  if (GameObject* label = button.gameObject().FindChild("Label")) {
    if (auto* text = label->GetComponent<engine::Text>()) {
      text->SetFontSize(96.0f);
      text->outline = true;
      text->outlineColor = kFireInk;
      text->outlineWidth = 4.0f;
    }
  }
  auto& group = button.gameObject().AddComponent<engine::CanvasGroup>();
  // A slow pulse asks for the press.
  engine::tween::Scale(tweens, button.transform(), 1.07f, 0.5f)
      .SetEase(engine::tween::Ease::InOutSine)
      .SetLoops(-1, engine::tween::LoopType::Yoyo)
      .SetUpdate(true);
  auto& fire = button.gameObject().AddComponent<AssembleButton>(
      AssembleButton::Setup{wiring.Channel<vantrel::channel::FireObstacles>(),
                            wiring.Channel<vantrel::channel::BulletsOver>(), group, counter,
                            tuning.fireDelay, tuning.maxElementsToFire});
  button.onClick.AddPersistent([target = engine::Handle<AssembleButton>(&fire)] {
    if (target) target->NewButtonPress();
  });
  panel.gameObject().AddComponent<AssembleManager>(fire, &panel.transform());
}

// The solid dark edge of the race's headline labels (the countdown, the finish place): it reads
// on sky, trees or road alike.
const glm::vec4 kHeadlineEdge = Rgb(28, 31, 48);
// How big the headlines are drawn on a screen wider than tall.
constexpr float kHeadlineLandscapeScale = 0.7f;

engine::Text& OutlinedText(engine::Scene& scene, const char* name, GameObject& parent,
                           const Place& place, const char* text, float size,
                           const glm::vec4& colour) {
  engine::Text& label = CreateBoldText(scene, name, parent, place, text, size, colour);
  label.outline = true;
  label.outlineColor = Rgb(40, 44, 66, 0.85f);
  label.outlineWidth = 6.0f;
  label.raycastTarget = false;
  return label;
}

// The countdown's big number, in the middle of the screen.
CountingPanel& BuildCountdown(engine::Scene& scene, GameObject& canvas, const ChannelWiring& wiring,
                              const RaceTuning& tuning, CameraDirector* camera) {
  engine::RectTransform& panel =
      engine::ui::CreateRect(scene, "CountingPanel", canvas, Place::Fill());
  // Big, with a solid dark edge: it reads on sky, trees or road alike.
  engine::Text& count = OutlinedText(scene, "Count", panel.gameObject(),
                                     Place::At(glm::vec2(0.5f), {0.0f, 220.0f}, {1000.0f, 560.0f}),
                                     "3", 440.0f, Rgb(255, 255, 255));
  count.outlineColor = kHeadlineEdge;
  count.outlineWidth = 18.0f;
  return panel.gameObject().AddComponent<CountingPanel>(CountingPanel::Setup{
      scene.runtime().RequireService<engine::tween::TweenManager>("the countdown"),
      scene.runtime().RequireService<GameAudio>("the countdown"), count,
      wiring.Channel<vantrel::channel::ShakeCars>(), wiring.Channel<vantrel::channel::StartRace>(),
      tuning.count, tuning.incInYPos, camera});
}

// The place at the finish, big over the race, and the win's confetti (three colours) that the
// celebration throws up just past the finish arch.
FinishCelebration& BuildFinishCelebration(engine::Scene& scene, GameObject& canvas,
                                          const ChannelWiring& wiring) {
  engine::RectTransform& panel =
      engine::ui::CreateRect(scene, "FinishBanner", canvas, Place::Fill());
  engine::Text& banner = OutlinedText(scene, "Place", panel.gameObject(),
                                      Place::At(glm::vec2(0.5f), {0.0f, 300.0f}, {1000.0f, 420.0f}),
                                      "1st!", 320.0f, Rgb(255, 255, 255));
  banner.outlineColor = kHeadlineEdge;
  banner.outlineWidth = 16.0f;
  GameObject& origin = scene.CreateObject("FinishConfetti");
  std::vector<engine::ParticleSystem*> confetti;
  for (const glm::vec4& colour : {Rgb(255, 214, 64), Rgb(255, 96, 140), Rgb(80, 200, 255)}) {
    GameObject& piece = scene.CreateObject("Confetti", &origin);
    auto& burst = piece.AddComponent<engine::ParticleSystem>();
    burst.main().startColor = colour;
    burst.main().playOnAwake = false;
    burst.main().loop = false;
    burst.main().startSpeed = 9.0f;
    burst.main().startLifetime = 2.0f;
    burst.main().startSize = 0.32f;
    burst.main().gravityModifier = 0.45f;
    burst.emission().rateOverTime = 0.0f;
    burst.shape().angle = 40.0f;
    burst.shape().radius = 3.0f;
    confetti.push_back(&burst);
  }
  return panel.gameObject().AddComponent<FinishCelebration>(FinishCelebration::Setup{
      scene.runtime().RequireService<engine::tween::TweenManager>("the finish"),
      wiring.Channel<vantrel::channel::ReachEndPoint>(), banner, confetti, origin.transform()});
}

// The car's payoff once it is complete: "READY!" over the world, in gold on the headlines' dark
// edge, under the HUD's top plates and over the road ahead of the car; and the flash and the
// sparkles that go up from the car.
void BuildAssemblyPayoff(engine::Scene& scene, GameObject& canvas, const ChannelWiring& wiring) {
  engine::RectTransform& panel =
      engine::ui::CreateRect(scene, "AssemblyPayoff", canvas, Place::Fill());
  engine::Text& label = OutlinedText(scene, "Ready", panel.gameObject(),
                                     Place::At({0.5f, 1.0f}, {0.0f, -160.0f}, {1000.0f, 260.0f}),
                                     AssemblyPayoff::kLabelText, 180.0f, Rgb(255, 214, 64));
  label.outlineColor = kHeadlineEdge;
  label.outlineWidth = 14.0f;
  GameObject& effects = scene.CreateObject("AssemblyPayoffEffects");
  auto& flash = scene.CreateObject("Flash", &effects).AddComponent<engine::ParticleSystem>();
  flash.main().playOnAwake = false;
  flash.main().loop = false;
  flash.main().startColor = glm::vec4(1.0f, 0.98f, 0.86f, 0.75f);
  flash.main().startSpeed = 0.0f;
  flash.main().startLifetime = 0.3f;
  flash.main().startSize = 4.2f;
  flash.emission().rateOverTime = 0.0f;
  flash.shape().radius = 0.0f;
  auto& sparkles = scene.CreateObject("Sparkles", &effects).AddComponent<engine::ParticleSystem>();
  sparkles.main().playOnAwake = false;
  sparkles.main().loop = false;
  sparkles.main().startColor = Rgb(255, 220, 90);
  sparkles.main().startSpeed = 6.5f;
  sparkles.main().startLifetime = 0.9f;
  sparkles.main().startSize = 0.22f;
  sparkles.main().gravityModifier = 0.7f;
  sparkles.emission().rateOverTime = 0.0f;
  sparkles.shape().angle = 70.0f;
  sparkles.shape().radius = 0.9f;
  panel.gameObject().AddComponent<AssemblyPayoff>(AssemblyPayoff::Setup{
      scene.runtime().RequireService<engine::tween::TweenManager>("the car's payoff"),
      scene.runtime().RequireService<GameHaptics>("the car's payoff"),
      wiring.Channel<vantrel::channel::BulletsOver>(), label, flash, sparkles});
}

// A coloured band of the dial from the rest position to a needle value (the dial turns from its
// left through the top to its right as the value goes from 0 to 1).
void DialBand(engine::Scene& scene, GameObject& dial, const char* name, float upTo,
              const glm::vec4& colour) {
  engine::Image& band =
      engine::ui::CreateImage(scene, name, dial, Place::Fill(), colour, engine::ImageShape::Circle);
  band.type = engine::ImageType::Filled;
  band.fillMethod = engine::FillMethod::Radial360;
  band.fillOrigin = 3;  // the left
  band.fillClockwise = true;
  band.SetFillAmount(0.5f * upTo);
  band.raycastTarget = false;
}

// The tap-tap hint: the screen dims under the gauge, and over it "TAP!" and a pressing hand.
constexpr float kTapHandSize = 150.0f;
TutorialManager& BuildTapHint(engine::Scene& scene, GameObject& canvas) {
  auto& tweens = scene.runtime().RequireService<engine::tween::TweenManager>("the tap hint");
  engine::Image& bg = engine::ui::CreateImage(scene, "TapHintBackground", canvas, Place::Fill(),
                                              Rgb(20, 24, 40, 0.45f));
  bg.raycastTarget = false;
  GameObject& root = engine::ui::CreateRect(scene, "TapHint", canvas, Place::Fill()).gameObject();
  engine::RectTransform& visual = engine::ui::CreateRect(
      scene, "TapTap", root, Place::At({0.5f, 0.0f}, {0.0f, 820.0f}, {700.0f, 200.0f}));
  OutlinedText(scene, "Text", visual.gameObject(), Place::Fill(), "TAP!", 130.0f,
               Rgb(255, 236, 140));
  // The hints' hand, its fingertip under the label's right end: clear of the label and of the
  // dial's gear digit, it presses (its pulse shrinks it towards the fingertip).
  engine::RectTransform& finger = engine::ui::CreateRect(
      scene, "Finger", root, Place::At({0.5f, 0.0f}, {250.0f, 700.0f}, glm::vec2(kTapHandSize)));
  finger.SetPivot({0.65f, 1.0f});
  DrawIcon(scene, finger.gameObject(), "hand", kFireInk);
  // It runs in real time: the game itself is almost stopped while the hint shows.
  engine::tween::TweenAnimationSettings pulse;
  pulse.property = engine::tween::TweenAnimationSettings::Property::Scale;
  pulse.end = glm::vec3(0.75f);
  pulse.duration = 0.3f;
  pulse.ease = engine::tween::Ease::InOutSine;
  pulse.loops = -1;
  pulse.loopType = engine::tween::LoopType::Yoyo;
  pulse.ignoreTimeScale = true;
  pulse.autoPlay = false;
  auto& anim = finger.gameObject().AddComponent<engine::tween::TweenAnimation>(pulse);
  return root.AddComponent<TutorialManager>(tweens, bg.gameObject(), visual.gameObject(), anim);
}

// The race's progress at the top: one bar for every car, on one track, the player's in front
// with a fill and the player's name under its dot.
struct ProgressBars {
  GameObject* backdrop = nullptr;
  std::vector<engine::Slider*> sliders;
  engine::Text* name = nullptr;
};

// Where the bars run: at the top of a screen held upright; on a wider screen, where the road
// ahead with the rivals on it lies just under the top, in the bottom left corner, across from
// the dial and clear of the car.
const Place kBarsPortrait = Place::At({0.5f, 1.0f}, {0.0f, -340.0f}, {760.0f, 40.0f});
const Place kBarsLandscape = Place::At({0.0f, 0.0f}, {60.0f, 130.0f}, {760.0f, 40.0f});
const Place kBarPortrait = Place::At({0.5f, 1.0f}, {0.0f, -340.0f}, {740.0f, 24.0f});
const Place kBarLandscape = Place::At({0.0f, 0.0f}, {70.0f, 146.0f}, {740.0f, 24.0f});

ProgressBars BuildProgressBars(engine::Scene& scene, GameObject& canvas, std::size_t cars,
                               engine::OrientationLayout& layout) {
  ProgressBars bars;
  engine::Image& backdrop = CreateRoundedImage(scene, "RaceProgress", canvas, kBarsPortrait,
                                               Rgb(255, 255, 255, 0.85f), 20.0f);
  backdrop.raycastTarget = false;
  layout.Add(*backdrop.rectTransform(), kBarsPortrait, kBarsLandscape);
  bars.backdrop = &backdrop.gameObject();
  bars.sliders.resize(cars);
  // The rivals first, so the player's bar is drawn over them.
  for (std::size_t i = cars; i-- > 0;) {
    const bool player = i == 0;
    engine::Slider& slider = engine::ui::CreateSlider(
        scene, player ? "Player" : "Rival " + std::to_string(i), canvas, kBarPortrait,
        Rgb(0, 0, 0, 0.0f), player ? Rgb(255, 190, 176) : Rgb(0, 0, 0, 0.0f));
    slider.interactable = false;
    layout.Add(*slider.gameObject().GetComponent<engine::RectTransform>(), kBarPortrait,
               kBarLandscape);
    if (engine::RectTransform* handle = slider.handleRect.Get()) {
      if (auto* image = handle->gameObject().GetComponent<engine::Image>()) {
        image->SetColor(player ? Rgb(255, 128, 110) : Rgb(120, 128, 150));
      }
      if (player) {
        // As wide as keeps it on the screen with the knob at either end of the bar; on a dark
        // plate under the bar's light backdrop, so that it reads over any scene.
        engine::Image& plate = CreateRoundedImage(
            scene, "Name Plate", handle->gameObject(),
            Place::At({0.5f, 0.0f}, {0.0f, -64.0f}, {300.0f, 56.0f}), kNamePlate, 28.0f);
        plate.raycastTarget = false;
        bars.name = &CreateBoldText(scene, "Name", plate.gameObject(), Place::Fill(6.0f), "Player",
                                    38.0f, Rgb(255, 255, 255));
        bars.name->raycastTarget = false;
        bars.name->shrinkToFit = true;
      }
    }
    bars.sliders[i] = &slider;
  }
  return bars;
}

AccelerationSystem& BuildGauge(engine::Scene& scene, GameObject& canvas,
                               const ChannelWiring& wiring, const RaceTuning& tuning,
                               CameraDirector& camera, TutorialManager& tutorial,
                               std::size_t cars) {
  engine::Runtime& runtime = scene.runtime();
  const NeedleZones& zones = tuning.gauge.zones;
  engine::RectTransform& holder =
      engine::ui::CreateRect(scene, "AccelerationSystem", canvas, Place::Fill());
  // Held upright the dial sits at the bottom, under the car; on a wider screen, where the car
  // stands lower, it goes to the bottom right corner, clear of the car.
  auto& layout = holder.gameObject().AddComponent<engine::OrientationLayout>();
  const Place meterPortrait = Place::At({0.5f, 0.0f}, {0.0f, 20.0f}, {520.0f, 520.0f});
  const Place meterLandscape = Place::At({1.0f, 0.0f}, {-100.0f, 20.0f}, {520.0f, 520.0f});
  engine::RectTransform& meter =
      engine::ui::CreateRect(scene, "AcceleratorMeter", holder.gameObject(), meterPortrait);
  layout.Add(meter, meterPortrait, meterLandscape);
  GameObject& dial = meter.gameObject();
  // Late, then each zone over it from the green end down.
  DialBand(scene, dial, "Late", 1.0f, Rgb(226, 74, 74));
  DialBand(scene, dial, "Perfect", zones.greenZoneEndVal, Rgb(78, 204, 104));
  DialBand(scene, dial, "Good", zones.orangeZoneEndVal, Rgb(255, 156, 64));
  DialBand(scene, dial, "Early", zones.yellowZoneEndVal, Rgb(250, 214, 72));
  DialBand(scene, dial, "TooEarly", zones.firstRedZoneEndVal, Rgb(226, 74, 74));
  engine::Image& face = engine::ui::CreateImage(scene, "Face", dial, Place::Fill(48.0f),
                                                Rgb(40, 44, 66, 0.92f), engine::ImageShape::Circle);
  face.type = engine::ImageType::Filled;
  face.fillMethod = engine::FillMethod::Radial360;
  face.fillOrigin = 3;
  face.SetFillAmount(0.5f);
  face.raycastTarget = false;
  // The needle points left at rest and turns about the dial's middle.
  engine::RectTransform& pivot = engine::ui::CreateRect(
      scene, "NeedlePivot", dial, Place::At(glm::vec2(0.5f), {}, {10.0f, 10.0f}));
  CreateRoundedImage(scene, "Needle", pivot.gameObject(),
                     {glm::vec2(0.5f), glm::vec2(0.5f), {1.0f, 0.5f}, {}, {230.0f, 18.0f}},
                     Rgb(255, 255, 255), 10.0f)
      .raycastTarget = false;
  engine::ui::CreateImage(scene, "Hub", dial, Place::At(glm::vec2(0.5f), {}, {56.0f, 56.0f}),
                          Rgb(255, 128, 110), engine::ImageShape::Circle)
      .raycastTarget = false;
  engine::Text& gear = OutlinedText(scene, "Gear", dial,
                                    Place::At(glm::vec2(0.5f), {0.0f, 100.0f}, {200.0f, 120.0f}),
                                    "N", 96.0f, Rgb(255, 255, 255));
  engine::Text& speed = OutlinedText(scene, "Speed", dial,
                                     Place::At(glm::vec2(0.5f), {0.0f, -70.0f}, {400.0f, 100.0f}),
                                     "0", 84.0f, Rgb(255, 255, 255));
  OutlinedText(scene, "Unit", dial, Place::At(glm::vec2(0.5f), {0.0f, -140.0f}, {300.0f, 56.0f}),
               "KM/H", 36.0f, Rgb(220, 226, 240));
  // As tall as the verdict's pop takes it: it shows 60 over the holder's middle and rises 60.
  engine::RectTransform& verdictHolder = engine::ui::CreateRect(
      scene, "Verdict", dial, Place::At({0.5f, 1.0f}, {0.0f, 40.0f}, {900.0f, 420.0f}));
  // Beside the screen's edge in the corner, the verdict keeps to the dial's width and a bit.
  const Place verdictPortrait = Place::At(glm::vec2(0.5f), {0.0f, 60.0f}, {900.0f, 150.0f});
  const Place verdictLandscape = Place::At(glm::vec2(0.5f), {0.0f, 60.0f}, {680.0f, 150.0f});
  engine::Text& verdict = OutlinedText(scene, "Text", verdictHolder.gameObject(), verdictPortrait,
                                       "", 110.0f, Rgb(255, 255, 255));
  layout.Add(*verdict.rectTransform(), verdictPortrait, verdictLandscape);
  ProgressBars bars = BuildProgressBars(scene, holder.gameObject(), cars, layout);
  auto& gauge = holder.gameObject().AddComponent<AccelerationSystem>(AccelerationSystem::Setup{
      runtime.RequireService<engine::tween::TweenManager>("the acceleration gauge"),
      runtime.RequireService<engine::Input>("the acceleration gauge"),
      runtime.RequireService<engine::PreferenceStore>("the acceleration gauge"),
      runtime.RequireService<GameAudio>("the acceleration gauge"),
      runtime.RequireService<GameHaptics>("the acceleration gauge"),
      tuning.gauge,
      pivot.transform(),
      wiring.Channel<vantrel::channel::PlayerBoost>(),
      wiring.Channel<vantrel::channel::EngineRpm>(),
      wiring.Channel<vantrel::channel::CarSpeed>(),
      wiring.Channel<vantrel::channel::ChangeShift>(),
      camera,
      tutorial,
      gear,
      speed,
      verdict,
      dial,
      bars.sliders,
      *bars.backdrop,
      *bars.name});
  return gauge;
}

// The spawn points sit around the hole, placed for its unit scale (the hole is back at scale 1
// when the cars are spawned), so the cars always appear in front of it, wherever it ended.
std::vector<engine::Transform*> BuildSpawnPoints(engine::Scene& scene, GameObject& hole,
                                                 const RaceTuning& tuning) {
  GameObject& parent = scene.CreateObject("CarSpawnPoints", &hole);
  std::vector<engine::Transform*> points;
  for (std::size_t i = 0; i < tuning.carSpawnPoints.size(); ++i) {
    GameObject& point = scene.CreateObject("SpawnPoint " + std::to_string(i), &parent);
    point.transform().SetLocalPosition(tuning.carSpawnPoints[i]);
    points.push_back(&point.transform());
  }
  return points;
}

}  // namespace

RaceHandOver& BuildRace(engine::Scene& scene, GameContent& content, GameObject& canvas,
                        GameObject& hole, FieldLayout& fieldLayout) {
  engine::Runtime& runtime = scene.runtime();
  const RaceContent& race = *content.race;
  const RaceTuning& tuning = race.tuning;
  // A car's body meets the finish volume only.
  auto& physics = runtime.RequireService<engine::PhysicsWorld>("the race");
  for (int layer = 0; layer < 32; ++layer) {
    physics.SetLayerCollision(kCarLayer, layer, layer == kFinishLayer);
  }
  BuildFirePanel(scene, canvas, content.wiring, tuning);
  CameraDirector* camera = scene.FindObjectOfType<CameraDirector>();
  if (!camera) throw std::logic_error("the race is built before the collect phase's camera");
  CountingPanel& countdown = BuildCountdown(scene, canvas, content.wiring, tuning, camera);
  TutorialManager& tapHint = BuildTapHint(scene, canvas);
  AccelerationSystem& gauge = BuildGauge(scene, canvas, content.wiring, tuning, *camera, tapHint,
                                         tuning.carSpawnPoints.size());
  tapHint.gameObject().SetAsLastSibling();  // over the gauge; its backdrop stays under it
  FinishCelebration& finish = BuildFinishCelebration(scene, canvas, content.wiring);
  BuildAssemblyPayoff(scene, canvas, content.wiring);
  // A short, wide screen has no room for the big headlines between the HUD's top plates and the
  // gauge: they are drawn smaller there.
  auto& layout = canvas.AddComponent<engine::OrientationLayout>();
  for (engine::Component* panel :
       std::initializer_list<engine::Component*>{&countdown, &tapHint, &finish}) {
    layout.Add(*panel->gameObject().GetComponent<engine::RectTransform>(), Place::Fill(),
               Place::Fill(), kHeadlineLandscapeScale);
  }
  BuildRaceView(scene, canvas, *camera, content.wiring, tuning);
  return hole.AddComponent<HoleRace>(HoleRace::RaceParts{
      fieldLayout, *camera, race.prefabs,
      runtime.RequireService<engine::PreferenceStore>("the car choice"),
      BuildSpawnPoints(scene, hole, tuning), tuning.minOfCarSpeed, tuning.maxCarSpeed,
      tuning.startPosOffset, tuning.headStart, tuning.easeType, gauge, countdown});
}

}  // namespace scene
