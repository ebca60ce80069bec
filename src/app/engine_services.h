#pragma once

#include <memory>
#include <optional>

#include "app/options.h"
#include "platform/audio/audio_device.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/runtime.h"
#include "platform/services/analytics.h"
#include "platform/services/haptics.h"
#include "platform/services/haptics_rumble.h"
#include "platform/services/sdk.h"
#include "platform/store/preference_store.h"
#include "platform/store/resource_store.h"
#include "platform/tween/tween_manager.h"

namespace app {

// The engine services every mode of the game needs (save store, assets, tweens, sound,
// haptics, physics, publisher SDK, analytics), opened for one run and registered on the runtime.
// The front end comes on top.
class EngineServices {
 public:
  EngineServices(engine::Runtime& runtime, const Options& options);
  ~EngineServices();
  EngineServices(const EngineServices&) = delete;
  EngineServices& operator=(const EngineServices&) = delete;

  // False when the game cannot run (no assets folder); the reason was logged.
  bool ok() const { return resources_.has_value(); }

 private:
  engine::Runtime* runtime_;
  engine::PreferenceStore prefs_;
  std::optional<engine::ResourceStore> resources_;
  std::unique_ptr<engine::AudioDevice> audio_;
  engine::SdlRumble rumble_;
  std::optional<engine::Haptics> haptics_;
  std::optional<engine::tween::TweenManager> tweens_;
  std::optional<engine::PhysicsWorld> physics_;
  std::optional<engine::PublisherSdk> sdk_;
  std::optional<engine::Analytics> analytics_;
};

}  // namespace app
