#include "app/game_app.h"

#include <SDL.h>

#include <chrono>
#include <memory>

#include "app/engine_services.h"
#include "app/front_end.h"
#include "app/trace_writer.h"
#include "app/validate.h"
#include "app/window_loop.h"
#include "platform/render/renderer.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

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
  if (options.validate) return RunValidate();
  const std::uint64_t seed = options.seed.value_or(ClockSeed());
  if (!options.seed) engine::log::Info("seed: {} (pass --seed {} to repeat this run)", seed, seed);
  engine::Runtime runtime(seed);

  TraceWriter trace;
  if (!options.tracePath.empty()) {
    if (!trace.Open(options.tracePath)) return 1;
    runtime.SetTraceSink(&trace);
  }

  EngineServices services(runtime, options);
  if (!services.ok()) return 1;

  if (options.headless) {
    // The same services as with a window, drawing nothing, so a bot can play through them.
    engine::NullRenderer renderer;
    FrontEnd frontEnd(runtime, renderer, engine::Screen{});
    if (options.demo) LoadDemoScene(runtime);
    RunHeadless(options, runtime);
    runtime.UnloadScene();  // before the front end goes
    return 0;
  }
  return RunWindowLoop(options, runtime);
}

}  // namespace app
