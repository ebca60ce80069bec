// One whole frame of the race: five cars on their eased moves, the finish volume, the gauge's
// needle and taps, the engine sound's inputs, the progress bars and the camera following the
// player's car. The shipped level 1 is played by the bot (skill 1) up to "GO!" outside the
// timing; a new game is booted whenever the race has been settled.

#include <benchmark/benchmark.h>

#include <memory>

#include "../collect/bench_game.h"
#include "app/autoplay.h"
#include "collect/hole_parent.h"
#include "flow/game_manager.h"
#include "flow/hole_race.h"
#include "flow/managers.h"
#include "platform/runtime/time.h"
#include "race/acceleration_system.h"
#include "race/player_car.h"

namespace bench_race {
namespace {

using bench_collect::BenchGame;

bool Racing(engine::Runtime& runtime) {
  vantrel::GameManager* game = vantrel::Managers::gameManager(runtime);
  vantrel::HoleParent* hole = game ? game->holeParent() : nullptr;
  const auto* handOver = hole ? hole->GetComponent<vantrel::HoleRace>() : nullptr;
  const vantrel::PlayerCar* car = handOver ? handOver->GetPlayerCar() : nullptr;
  return car && car->speed() > 0.0f && !vantrel::GameManager::isGameOver(runtime);
}

struct Race {
  std::unique_ptr<BenchGame> game;
  std::unique_ptr<app::AutoplayBot> bot;

  ~Race() { Stop(); }
  void Stop() {
    bot.reset();
    game.reset();
  }
  bool Start() {
    Stop();
    game = std::make_unique<BenchGame>();
    engine::Runtime& runtime = game->session().runtime();
    bot = std::make_unique<app::AutoplayBot>(
        runtime, 1, [](const std::string&) {}, app::BotSettings{1.0f, 1});
    return game->RunUntil([&runtime] { return Racing(runtime); }, 60 * 120);
  }
  engine::Runtime& runtime() { return game->session().runtime(); }
};

void FrameRace5Cars(benchmark::State& state) {
  Race race;
  int frames = 0;
  for (auto _ : state) {
    if (!race.game || !Racing(race.runtime())) {
      state.PauseTiming();
      const bool started = race.Start();
      state.ResumeTiming();
      if (!started) {
        state.SkipWithError("the race did not start");
        return;
      }
    }
    race.runtime().Frame(engine::Time::kFixedDeltaTime);
    ++frames;
  }
  state.counters["frames"] = frames;
}
BENCHMARK(FrameRace5Cars)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
}  // namespace bench_race
