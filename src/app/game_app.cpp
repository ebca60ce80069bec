#include "app/game_app.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/autoplay.h"
#include "app/engine_services.h"
#include "app/front_end.h"
#include "app/trace_writer.h"
#include "app/validate.h"
#include "app/window_loop.h"
#include "platform/render/renderer.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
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

// Report lines are the only thing on stdout; each goes out at once, whole.
void WriteReportLine(const std::string& line) {
  std::fprintf(stdout, "%s\n", line.c_str());
  std::fflush(stdout);
}

void RunHeadless(const Options& options, engine::Runtime& runtime) {
  constexpr float kFrame = 1.0f / 60.0f;
  while (!runtime.quitRequested() && FramesLeft(options, runtime)) runtime.Frame(kFrame);
}

}  // namespace

int RunGame(const Options& options) {
  if (options.validate) return RunValidate(options.printWiring);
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

  EngineServices services(runtime, options);
  if (!services.ok()) return 1;

  // The game's data, checked as a whole before anything starts: a bad file stops the game.
  auto loaded = scene::LoadGameContent(*runtime.GetService<engine::ResourceStore>());
  if (!loaded) {
    engine::log::Error("{}", loaded.error());
    return 1;
  }
  content = std::move(loaded.value());
  scene::RegisterGameScenes(runtime, *content);

  // The bot finds the input layer and the game's objects as the frames run.
  std::optional<AutoplayBot> bot;
  if (options.autoplay) {
    bot.emplace(runtime, *options.autoplay, WriteReportLine,
                BotSettings{.skill = options.botSkill,
                            .seed = seed,
                            .pace = options.botPace,
                            .buys = options.botBuys});
  }

  int code = 0;
  if (options.headless) {
    // The same services as with a window, drawing nothing, so a bot can play through them.
    engine::NullRenderer renderer;
    FrontEnd frontEnd(runtime, renderer, engine::Screen{});
    runtime.LoadScene(scene::kBootSceneIndex);
    RunHeadless(options, runtime);
    runtime.UnloadScene();  // before the front end goes
    code = bot ? AutoplayExitCode(*bot, *options.autoplay, FramesLeft(options, runtime)) : 0;
  } else {
    code = RunWindowLoop(options, runtime);
  }
  // A trace with lines missing fails the run that asked for it.
  if (!trace.Close()) code = std::max(code, 1);
  return code;
}

}  // namespace app
