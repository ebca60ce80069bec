// The engine's demo on its own: the renderer, the UI, input, sound and haptics without the game.
// It takes the game's window options (--offscreen, --screenshot, --frames, --window-size...).
#include <cstdio>
#include <exception>

#include "app/engine_services.h"
#include "app/options.h"
#include "app/window_loop.h"
#include "engine_demo/demo_scene.h"
#include "platform/runtime/runtime.h"

int main(int argc, char** argv) {
  app::Options options;
  if (auto exitCode = app::ParseOptions(argc, argv, options)) return *exitCode;
  try {
    engine::Runtime runtime(options.seed.value_or(1));
    app::EngineServices services(runtime, options);
    if (!services.ok()) return 1;
    runtime.RegisterScene(0, "Demo",
                          {[](engine::Scene& scene) { vantrel::BuildDemoScene(scene); }});
    return app::RunWindowLoop(options, runtime);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "engine_demo: %s\n", error.what());
    return 1;
  }
}
