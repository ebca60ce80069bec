// A whole level 1 played headless by the autoplay bot, from the level's set-up to its report
// line (the end of its collect phase). game_s_per_wall_s is how many seconds of game time pass
// per second of real time.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <nlohmann/json.hpp>

#include "app/autoplay.h"
#include "bench_game.h"
#include "flow/level_manager.h"
#include "flow/managers.h"

namespace bench_collect {
namespace {

void LevelAutoplayOne(benchmark::State& state) {
  double gameSeconds = 0.0;
  int swallowed = 0, objects = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<BenchGame>();
    std::string line;
    auto bot = std::make_unique<app::AutoplayBot>(game->session().runtime(), 1,
                                                  [&line](const std::string& l) { line = l; });
    // Boot and scene loading are not the level: it starts when its template is instantiated.
    game->RunUntil(
        [&game] {
          const vantrel::LevelManager* levels =
              vantrel::Managers::levelManager(game->session().runtime());
          return levels && levels->currentLvl;
        },
        600);
    state.ResumeTiming();
    game->RunUntil([&] { return !line.empty(); }, 60 * 60 * 10);
    state.PauseTiming();
    if (line.empty()) {
      state.SkipWithError("level 1 did not end");
      return;
    }
    const auto report = nlohmann::json::parse(line);
    gameSeconds += report["game_s"].get<double>();
    swallowed = report["swallowed"].get<int>();
    objects = report["objects"].get<int>();
    bot.reset();
    game.reset();
    state.ResumeTiming();
  }
  state.counters["game_s_per_wall_s"] =
      benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
  state.counters["swallowed"] = swallowed;
  state.counters["objects"] = objects;
}
BENCHMARK(LevelAutoplayOne)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

// The processor time this thread has used: a frame's cost without the time other work on a
// shared core took from it.
struct ThreadClock {
  using duration = std::chrono::nanoseconds;
  using time_point = std::chrono::time_point<ThreadClock, duration>;
  static time_point now() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return time_point(std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec));
  }
};

// The shipped levels as `--headless --autoplay 22 --seed 3` plays them (the bot at its default
// skill), every frame timed in processor time without the bot's share (two hooks on either side
// of it clock it): the time is the run's worst frame, and the counters hold each level's worst
// frame (level_NN, by the level number the game shows; repeated attempts count with their level)
// in ms. Boot and the first scene load are not timed.
void WorstFrameOfEachLevel(benchmark::State& state) {
  using Clock = ThreadClock;
  constexpr int kReports = 22;
  std::map<int, double> worstByLevel;
  for (auto _ : state) {
    BenchGame game({}, 3);
    engine::Runtime& runtime = game.session().runtime();
    Clock::time_point botStarted;
    Clock::duration botTime{};
    const engine::FrameHook beforeBot =
        runtime.AddHook(engine::Stage::EndOfFrame, [&] { botStarted = Clock::now(); });
    int lines = 0;
    app::AutoplayBot bot(runtime, kReports, [&lines](const std::string&) { ++lines; });
    const engine::FrameHook afterBot =
        runtime.AddHook(engine::Stage::EndOfFrame, [&] { botTime = Clock::now() - botStarted; });
    game.RunUntil([&runtime] { return vantrel::Managers::levelManager(runtime) != nullptr; }, 600);
    double worst = 0.0;
    for (int frame = 0; lines < kReports && frame < 60 * 60 * 60; ++frame) {
      const int level = vantrel::LevelManager::lvlCount(runtime) + 1;
      const Clock::time_point start = Clock::now();
      game.session().Frame();
      const double ms =
          std::chrono::duration<double, std::milli>(Clock::now() - start - botTime).count();
      worst = std::max(worst, ms);
      double& levelWorst = worstByLevel[level];
      levelWorst = std::max(levelWorst, ms);
    }
    if (lines < kReports) {
      state.SkipWithError("the levels did not end");
      return;
    }
    state.SetIterationTime(worst / 1e3);
  }
  for (const auto& [level, ms] : worstByLevel) {
    state.counters[fmt::format("level_{:02}", level)] = ms;
  }
}
BENCHMARK(WorstFrameOfEachLevel)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5);

}  // namespace
}  // namespace bench_collect
