// A whole level 1 played headless by the autoplay bot, from the level's set-up to its report
// line (the end of its collect phase). game_s_per_wall_s is how many seconds of game time pass
// per second of real time.

#include <benchmark/benchmark.h>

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

}  // namespace
}  // namespace bench_collect
