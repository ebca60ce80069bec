// One whole frame of the collect phase with 1,000 obstacles on the field: the fixed step
// (physics with the re-cut ground), the input layer, every component's logic, tweens, routines
// and the (headless) render pass. Each measured frame is exactly one fixed step long.

#include <benchmark/benchmark.h>

#include "app/autoplay.h"
#include "bench_game.h"
#include "collect/hole_controller.h"
#include "collect/hole_parent.h"
#include "collect/obstacle.h"
#include "flow/game_manager.h"
#include "flow/managers.h"
#include "platform/input/input.h"
#include "platform/runtime/time.h"

namespace bench_collect {
namespace {

constexpr int kObstacles = 1000;

vantrel::HoleParent* Hole(engine::Runtime& runtime) {
  vantrel::GameManager* game = vantrel::Managers::gameManager(runtime);
  return game ? game->holeParent.Get() : nullptr;
}

bool Steering(engine::Runtime& runtime) {
  vantrel::HoleParent* hole = Hole(runtime);
  return hole && hole->holeController() && hole->holeController()->isSteering();
}

// The game on the 1,000-obstacle level with the bot playing it. The bot hooks into the game's
// runtime, so it always goes first.
struct Collecting {
  std::unique_ptr<BenchGame> game;
  std::unique_ptr<app::AutoplayBot> bot;

  ~Collecting() { Stop(); }
  void Stop() {
    bot.reset();
    game.reset();
  }
  bool Start() {
    Stop();
    game = std::make_unique<BenchGame>(LevelWithObstacles(kObstacles));
    bot =
        std::make_unique<app::AutoplayBot>(game->session().runtime(), 1, [](const std::string&) {});
    engine::Runtime& runtime = game->session().runtime();
    return game->RunUntil([&runtime] { return Steering(runtime); }, 600);
  }
};

// The hole drives back and forth along the empty lane: the ground is cut again every step, the
// obstacles rest (asleep) and none is swallowed, so every frame costs the same.
void FrameCollect1000(benchmark::State& state) {
  auto game = std::make_unique<BenchGame>(LevelWithObstacles(kObstacles));
  engine::Runtime& runtime = game->session().runtime();
  // Start the level through the start object, as a player does (the bot only taps here: it is
  // removed before it would steer toward the objects).
  {
    app::AutoplayBot tapper(runtime, 1, [](const std::string&) {});
    if (!game->RunUntil([&runtime] { return Steering(runtime); }, 600)) {
      state.SkipWithError("the level did not start");
      return;
    }
  }
  engine::Input* input = runtime.GetService<engine::Input>();
  float direction = 1.0f;
  input->Inject(engine::InputEvent::Stick({direction, 0.4f}));
  for (auto _ : state) {
    const float x = Hole(runtime)->transform().position().x;
    const float z = Hole(runtime)->transform().position().z;
    if ((direction > 0 && x > 8.0f) || (direction < 0 && x < -8.0f)) direction = -direction;
    input->Inject(engine::InputEvent::Stick({direction, z < 1.5f ? 0.4f : -0.4f}));
    runtime.Frame(engine::Time::kFixedDeltaTime);
  }
  state.counters["obstacles_left"] =
      static_cast<double>(runtime.scene().FindObjectsOfType<vantrel::Obstacle>().size());
}
BENCHMARK(FrameCollect1000)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The bot at work on the same field: objects tip in, fall, are counted and removed, the hole
// grows. A new game is booted (outside the timing) whenever the field runs low.
void FrameCollect1000Swallowing(benchmark::State& state) {
  Collecting playing;
  int frames = 0;
  for (auto _ : state) {
    if (!playing.game || frames >= 900) {
      state.PauseTiming();
      const bool started = playing.Start();
      frames = 0;
      state.ResumeTiming();
      if (!started) {
        state.SkipWithError("the level did not start");
        return;
      }
    }
    playing.game->session().runtime().Frame(engine::Time::kFixedDeltaTime);
    ++frames;
  }
}
BENCHMARK(FrameCollect1000Swallowing)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
}  // namespace bench_collect
