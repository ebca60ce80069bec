/*
 * Builds a complete gauge in a small scene and lets a test drive it frame by frame. The
 * constructor creates the camera, hint, meter and bars, wires them into the gauge and initialises
 * it; a test then calls StartRace, waits with UntilClimbing or UntilNeedleAtLeast, and taps. What
 * the gauge raises comes back through the boosts, rpms and shifts records, which the channel
 * listeners fill. The order matters: a tap is not read before the race has started and the needle
 * is climbing.
 */
#pragma once

// The acceleration gauge on its own: its meter, texts and bars, the tap hint, the camera
// director it kicks and the channels it raises (recorded), with the shipped upgrade data behind
// the camera. Taps go through the same input layer as a player's.

#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/camera_director.h"
#include "core/channels/channel_assets.h"
#include "feedback/game_audio.h"
#include "feedback/game_haptics.h"
#include "meta/upgrade_assets.h"
#include "platform/camera/virtual_camera.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/store/preference_store.h"
#include "platform/store/resource_store.h"
#include "platform/tween/tween_animation.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "race/acceleration_system.h"
#include "race/tutorial_manager.h"

namespace gauge_test {

constexpr float kGaugeFrame = 1.0f / 60.0f;

// The gauge as the race builds it, with plain zone ends and boosts that tell the verdicts apart.
inline vantrel::AccelerationSystem::Tuning TestTuning() {
  vantrel::AccelerationSystem::Tuning t;
  // Four bounds make five zones. The Perfect zone runs from 0.86 up to, but not including, 0.94,
  // which is why tests wait for 0.87.
  t.zones = {0.5f, 0.68f, 0.86f, 0.94f};
  // The first boost serves both Too Early and Too Late, so the verdict text is needed to tell
  // those two apart.
  t.boosts = {-3.0f, 0.25f, 0.5f, 3.0f};
  t.timeToReachAutoGear = 1.0f;
  t.speedToResetNeedle = 2.5f;
  t.vibrateTime = 0.1f;
  t.totalGearChanges = 3;
  // Zero showings switch the hint off, so a tap is read anywhere on the climb; the hint tests
  // raise this number.
  t.timesToTutorialShow = 0;
  return t;
}

// The channel listeners hold this object's address and those of its vectors, so a world has to
// stay where it was built.
class GaugeWorld {
 public:
  explicit GaugeWorld(vantrel::AccelerationSystem::Tuning tuning = TestTuning()) {
    auto loaded = vantrel::LoadUpgradeAssets(resources_, prefs_);
    // Failed loading ends the test with the loader's message instead of letting the director below
    // use missing data.
    if (!loaded) throw std::runtime_error(loaded.error());
    // Has to come before the director, which is given a reference to the size asset.
    upgrades_ = std::move(loaded.value());
    runtime.SetService<engine::Input>(&input);
    engine::Scene& scene = runtime.scene();
    auto& camera = scene.CreateObject("Camera").AddComponent<engine::VirtualCamera>();
    // The resting field of view, to which the zoom kick returns.
    camera.SetFieldOfView(60.0f);
    virtualCamera = &camera;
    director = &camera.gameObject().AddComponent<vantrel::CameraDirector>(
        tweens, camera, *upgrades_.size, vantrel::CameraDirector::Views{});
    engine::GameObject& hintBg = scene.CreateObject("HintBackground");
    engine::GameObject& hintVisual = scene.CreateObject("HintVisual");
    auto& pulse = scene.CreateObject("Finger").AddComponent<engine::tween::TweenAnimation>(
        engine::tween::TweenAnimationSettings{});
    tutorial = &scene.CreateObject("Hint").AddComponent<vantrel::TutorialManager>(
        tweens, hintBg, hintVisual, pulse);
    // Needle and texts are children of the meter, so hiding it hides them as well.
    engine::GameObject& meter = scene.CreateObject("Meter");
    engine::Transform& needle = scene.CreateObject("Needle", &meter).transform();
    auto& gear = scene.CreateObject("Gear", &meter).AddComponent<engine::Text>();
    auto& speed = scene.CreateObject("Speed", &meter).AddComponent<engine::Text>();
    auto& verdict = scene.CreateObject("Verdict", &meter).AddComponent<engine::Text>();
    engine::GameObject& backdrop = scene.CreateObject("Backdrop");
    std::vector<engine::Slider*> bars;
    // Position in this vector is the bar number that SetSliderValue takes: 0 to 2.
    for (int i = 0; i < 3; ++i)
      bars.push_back(&scene.CreateObject("Bar").AddComponent<engine::Slider>());
    sliders = bars;
    auto& name = scene.CreateObject("Name").AddComponent<engine::Text>();
    // The braces fill Setup by position and from left to right, hooking up the recorders on the
    // way. Boost, Rpm and CarSpeed share one type, so swapping them would still compile.
    gauge = &scene.CreateObject("Gauge").AddComponent<vantrel::AccelerationSystem>(
        vantrel::AccelerationSystem::Setup{tweens,         input,
                                           prefs_,         silent_,
                                           noHaptics_,     tuning,
                                           needle,         Channel("Boost"),
                                           Channel("Rpm"), Channel("CarSpeed"),
                                           Shift(),        *director,
                                           *tutorial,      gear,
                                           speed,          verdict,
                                           meter,          bars,
                                           backdrop,       name});
    Frames(1);
    // The recorders are already attached, so the resting rpm raised during initialisation is
    // logged.
    gauge->OnInit();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.Frame(kGaugeFrame);
  }
  // A touch, read in the next frame.
  void Tap() {
    input.InjectTap({270.0f, 200.0f});
    // The frame runs before Tap returns, so a test can check the verdict on the next line.
    Frames(1);
  }
  // The gauge opens at the line and the countdown ends.
  void StartRace() {
    gauge->Open();
    Frames(30);
    gauge->OnStartRace();
  }
  // Frames until the needle climbs (the tap check is on) again, at most `limit`.
  bool UntilClimbing(int limit = 120) {
    // Runs no frame if taps are already read. The limit keeps a gauge that never climbs from
    // hanging the test; the result is then false.
    for (int i = 0; i < limit && !gauge->readsTaps(); ++i) Frames(1);
    return gauge->readsTaps();
  }
  void UntilNeedleAtLeast(float value, int limit = 120) {
    // Gives up silently at the limit. The needle moves in steps and may stop a little past the
    // value.
    for (int i = 0; i < limit && gauge->value() < value; ++i) Frames(1);
  }

  vantrel::SilentAudio silent_;
  vantrel::NoHaptics noHaptics_;
  engine::Runtime runtime{1};
  // Tweens and input are built from the runtime, and input from the screen too, so they must be
  // declared after them.
  engine::tween::TweenManager tweens{runtime};
  engine::Screen screen;
  engine::Input input{runtime, screen, nullptr};
  engine::VirtualCamera* virtualCamera = nullptr;
  vantrel::CameraDirector* director = nullptr;
  vantrel::TutorialManager* tutorial = nullptr;
  vantrel::AccelerationSystem* gauge = nullptr;
  std::vector<engine::Slider*> sliders;
  std::vector<float> boosts;
  std::vector<float> rpms;
  int shifts = 0;
  // Looked up at each raise, so it can be set after construction or left empty.
  std::function<void(float)> onBoost;  // a car on the boost channel

 private:
  vantrel::FloatEventChannelAsset& Channel(const std::string& name) {
    auto& channel = *static_cast<vantrel::FloatEventChannelAsset*>(
        channels_.Create("FloatEventChannel_SO", name));
    // Only Boost and Rpm are recorded; CarSpeed gets no listener.
    std::vector<float>* log = name == "Boost" ? &boosts : name == "Rpm" ? &rpms : nullptr;
    if (log) channel.onEventRaise->AddPersistent([log](float v) { log->push_back(v); });
    if (name == "Boost") {
      channel.onEventRaise->AddPersistent([this](float v) {
        if (onBoost) onBoost(v);
      });
    }
    return channel;
  }
  vantrel::VoidEventChannelAsset& Shift() {
    auto& channel = *static_cast<vantrel::VoidEventChannelAsset*>(
        channels_.Create("VoidEventChannel_SO", "Shift"));
    channel.onEventRaise->AddPersistent([this] { ++shifts; });
    return channel;
  }

  vantrel::ChannelAssets channels_;
  // The variable is tested first because a string must not be built from a null pointer. The
  // fallback is relative to the working directory.
  engine::ResourceStore resources_{std::getenv("VANTREL_ASSETS") ? std::getenv("VANTREL_ASSETS")
                                                                 : "assets"};
  // Starts empty in each world, so nothing saved in one test reaches the next.
  engine::PreferenceStore prefs_;  // in memory
  vantrel::UpgradeAssets upgrades_;
};

}  // namespace gauge_test
