/*
 * Opens the engine's services for one run and registers those that are looked up through the
 * runtime. A missing data or assets folder is logged and construction carries on; only the assets
 * decide what ok() returns. The destructor unloads the scene, then clears the registrations while
 * the members still exist.
 */
#include "app/engine_services.h"

#include "platform/audio/audio_output.h"
#include "platform/runtime/log.h"

namespace app {

EngineServices::EngineServices(engine::Runtime& runtime, const Options& options)
    : runtime_(&runtime) {
  const std::filesystem::path dataDir = options.dataDir.empty()
                                            ? engine::PreferenceStore::DefaultDataDir()
                                            : std::filesystem::path(options.dataDir);
  if (dataDir.empty()) {
    engine::log::Error("no data folder for the save store; progress will NOT be saved");
  } else {
    prefs_.Open(dataDir);
  }
  // Done even when no folder was opened, so lookups of the store still find an object.
  prefs_.AttachRuntime(&runtime);
  runtime.SetService<engine::PreferenceStore>(&prefs_);

  if (auto root = engine::FindAssetsRoot()) {
    resources_.emplace(root.value());
    runtime.SetService<engine::ResourceStore>(&*resources_);
  } else {
    engine::log::Error("{}", root.error());
  }

  audio_ = engine::OpenAudioOutput(options.headless);
  runtime.SetService<engine::AudioDevice>(audio_.get());

  // The short circuit means a headless run never tries to open the rumble device.
  const bool rumble = !options.headless && rumble_.Open();
  haptics_.emplace(runtime, rumble ? &rumble_ : nullptr);
  runtime.SetService<engine::Haptics>(&*haptics_);

  tweens_.emplace(runtime);
  physics_.emplace(runtime);

  sdk_.emplace(runtime);
  runtime.SetService<engine::PublisherSdk>(&*sdk_);
  analytics_.emplace(runtime);
  runtime.SetService<engine::Analytics>(&*analytics_);
}

EngineServices::~EngineServices() {
  // Scene components talk to these services as they go, so the scene goes first.
  runtime_->UnloadScene();
  // The runtime holds plain pointers to members that are destroyed after this body, so each is
  // cleared first.
  runtime_->SetService<engine::Analytics>(nullptr);
  runtime_->SetService<engine::PublisherSdk>(nullptr);
  runtime_->SetService<engine::Haptics>(nullptr);
  runtime_->SetService<engine::AudioDevice>(nullptr);
  runtime_->SetService<engine::ResourceStore>(nullptr);
  runtime_->SetService<engine::PreferenceStore>(nullptr);
}

}  // namespace app
