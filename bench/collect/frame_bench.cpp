// One whole frame of the collect phase with 1,000 obstacles on the field: the fixed step
// (physics with the re-cut ground), the input layer, every component's logic, tweens, routines
// and the (headless) render pass. Each measured frame is exactly one fixed step long.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/autoplay.h"
#include "bench_game.h"
#include "collect/hole_controller.h"
#include "collect/hole_parent.h"
#include "collect/obstacle.h"
#include "flow/game_manager.h"
#include "flow/managers.h"
#include "platform/input/input.h"
#include "platform/runtime/time.h"
#include "scene/level_placement.h"

namespace bench_collect {
namespace {

constexpr int kObstacles = 1000;

vantrel::HoleParent* Hole(engine::Runtime& runtime) {
  vantrel::GameManager* game = vantrel::Managers::gameManager(runtime);
  return game ? game->holeParent() : nullptr;
}

bool Steering(engine::Runtime& runtime) {
  vantrel::HoleParent* hole = Hole(runtime);
  return hole && hole->holeController() && hole->holeController()->isSteering();
}

using Clock = std::chrono::steady_clock;

// The game on the 1,000-obstacle level with the bot playing it. The bot hooks into the game's
// runtime, so it always goes first. Two hooks on either side of the bot's clock what it costs
// (it looks at the game at the end of each frame), so that a frame can be timed without it.
struct Collecting {
  std::unique_ptr<BenchGame> game;
  std::unique_ptr<app::AutoplayBot> bot;
  Clock::time_point botStarted;
  Clock::duration botTime{};
  engine::FrameHook beforeBot;
  engine::FrameHook afterBot;

  ~Collecting() { Stop(); }
  void Stop() {
    bot.reset();
    game.reset();
  }
  bool Start() {
    Stop();
    game = std::make_unique<BenchGame>(LevelWithObstacles(kObstacles));
    engine::Runtime& runtime = game->session().runtime();
    beforeBot = runtime.AddHook(engine::Stage::EndOfFrame, [this] { botStarted = Clock::now(); });
    bot = std::make_unique<app::AutoplayBot>(runtime, 1, [](const std::string&) {});
    afterBot =
        runtime.AddHook(engine::Stage::EndOfFrame, [this] { botTime = Clock::now() - botStarted; });
    return game->RunUntil([&runtime] { return Steering(runtime); }, 600);
  }
};

// The hole drives back and forth along the empty lane: the ground is cut again every step, the
// obstacles rest (asleep) and none is swallowed, so every frame costs the same.
void FrameAtRest(benchmark::State& state, int obstacles) {
  auto game = std::make_unique<BenchGame>(LevelWithObstacles(obstacles));
  if (!game->session().ok()) {
    state.SkipWithError("the game did not boot");
    return;
  }
  engine::Runtime& runtime = game->session().runtime();
  // Start the level through the start object, as a player does (the bot only taps here: it is
  // removed before it would steer toward the objects).
  {
    app::AutoplayBot tapper(runtime, 1, [](const std::string&) {});
    // A big field takes longer to build and to show the start object.
    if (!game->RunUntil([&runtime] { return Steering(runtime); }, 600 + obstacles)) {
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
void FrameCollect1000(benchmark::State& state) {
  FrameAtRest(state, kObstacles);
}
BENCHMARK(FrameCollect1000)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The same with N obstacles, beyond the shipped levels' limit (raised for this run only): a
// field at rest should cost in proportion to what moves, not to what lies there.
void FrameCollectAtRest(benchmark::State& state) {
  scene::SetLevelLimitsForBenchmarks({.objects = 20'000, .groups = 30'000});
  FrameAtRest(state, static_cast<int>(state.range(0)));
  scene::SetLevelLimitsForBenchmarks({});
}
BENCHMARK(FrameCollectAtRest)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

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

// The same frames with the bot's share taken out of each: what the game itself costs while
// objects are swallowed.
void FrameCollect1000SwallowingWithoutBot(benchmark::State& state) {
  Collecting playing;
  int frames = 0;
  double botSeconds = 0.0;
  for (auto _ : state) {
    if (!playing.game || frames >= 900) {
      if (!playing.Start()) {
        state.SkipWithError("the level did not start");
        return;
      }
      frames = 0;
    }
    const Clock::time_point start = Clock::now();
    playing.game->session().runtime().Frame(engine::Time::kFixedDeltaTime);
    const Clock::duration frame = Clock::now() - start;
    state.SetIterationTime(std::chrono::duration<double>(frame - playing.botTime).count());
    botSeconds += std::chrono::duration<double>(playing.botTime).count();
    ++frames;
  }
  state.counters["bot_ms"] = benchmark::Counter(
      botSeconds * 1e3 / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1)));
}
BENCHMARK(FrameCollect1000SwallowingWithoutBot)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(3.0);

}  // namespace
}  // namespace bench_collect
