#pragma once

// A car model template for the tests that build a car by hand: a chassis and the engine sound,
// nothing to reveal. A car is spawned with its model, so every car a test races has one.

#include "feedback/game_audio.h"
#include "platform/audio/engine_sound.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/templates.h"
#include "platform/tween/tween_manager.h"
#include "race/car_model.h"
#include "race/player_car.h"

namespace race_test {

inline constexpr const char* kBareModel = "CarModel/Bare";

// Registers kBareModel on the runtime; tweens and audio must outlive every model it makes.
inline void RegisterBareModel(engine::Runtime& runtime, engine::tween::TweenManager& tweens,
                              vantrel::GameAudio& audio) {
  runtime.templates().Register(
      kBareModel, [&tweens, &audio](engine::Scene& scene) -> engine::GameObject& {
        engine::GameObject& root = scene.CreateObject("Bare");
        auto& chassis = scene.CreateObject("Chassis", &root)
                            .AddComponent<engine::MeshRenderer>(nullptr, nullptr);
        vantrel::CarModel::Setup setup{tweens, audio, chassis};
        auto& engineSound = root.AddComponent<engine::EngineSound>();
        engineSound.SetEnabled(false);  // until the player's car switches it on
        setup.engineSound = &engineSound;
        setup.landingDust =
            &scene.CreateObject("LandingDust", &root).AddComponent<engine::ParticleSystem>();
        root.AddComponent<vantrel::CarModel>(std::move(setup));
        return root;
      });
}

// The player's car given its model as the spawn gives it one.
inline void GiveBareModel(vantrel::PlayerCar& car) {
  car.SetEngineSound(car.SetModel(kBareModel, nullptr).engineSound());
}

}  // namespace race_test
