#include "app/game_app.h"

#include <SDL.h>

#include <chrono>
#include <memory>

#include "app/trace_writer.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/services/analytics.h"
#include "platform/services/sdk.h"
#include "platform/store/preference_store.h"
#include "platform/store/resource_store.h"
#include "scene/game_content.h"
#include "scene/game_scenes.h"

namespace app {

namespace {

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

bool FramesLeft(const Options& options, const engine::Runtime& runtime) {
  return !options.frames || runtime.time().frameCount < *options.frames;
}

void RunHeadless(const Options& options, engine::Runtime& runtime) {
  constexpr float kFrame = 1.0f / 60.0f;
  while (!runtime.quitRequested() && FramesLeft(options, runtime)) runtime.Frame(kFrame);
}

}  // namespace

int RunGame(const Options& options) {
  const std::uint64_t seed = options.seed.value_or(ClockSeed());
  if (!options.seed) engine::log::Info("seed: {} (pass --seed {} to repeat this run)", seed, seed);
  // The game's data outlives the runtime: its scenes listen to the channel assets to the end.
  std::unique_ptr<scene::GameContent> content;
  engine::Runtime runtime(seed);

  TraceWriter trace;
  if (!options.tracePath.empty()) {
    if (!trace.Open(options.tracePath)) return 1;
    runtime.SetTraceSink(&trace);
  }

  engine::PreferenceStore prefs;
  const std::filesystem::path dataDir = options.dataDir.empty()
                                            ? engine::PreferenceStore::DefaultDataDir()
                                            : std::filesystem::path(options.dataDir);
  if (dataDir.empty()) {
    engine::log::Error("no data folder for the save store; progress will NOT be saved");
  } else {
    prefs.Open(dataDir);
  }
  prefs.AttachRuntime(&runtime);
  runtime.SetService<engine::PreferenceStore>(&prefs);

  auto assetsRoot = engine::FindAssetsRoot();
  if (!assetsRoot) {
    engine::log::Error("{}", assetsRoot.error());
    return 1;
  }
  engine::ResourceStore resources(assetsRoot.value());
  runtime.SetService<engine::ResourceStore>(&resources);

  engine::PublisherSdk sdk(runtime);
  runtime.SetService<engine::PublisherSdk>(&sdk);
  engine::Analytics analytics(runtime);
  runtime.SetService<engine::Analytics>(&analytics);

  auto loaded = scene::LoadGameContent(resources);
  if (!loaded) {
    engine::log::Error("{}", loaded.error());
    return 1;
  }
  content = std::move(loaded.value());
  scene::RegisterGameScenes(runtime, *content);
  runtime.LoadScene(scene::kBootSceneIndex);

  if (options.headless) {
    RunHeadless(options, runtime);
    return 0;
  }
  engine::log::Error("a window is not available yet; run with --headless");
  return 1;
}

}  // namespace app
