// Tearing down a level whose N objects each carry an enabled listener on one shared channel, as
// a level's obstacles all listen to the game-init channel: the level root is destroyed, the
// frame that removes it runs (every listener is disabled and leaves the channel), and the
// channel is raised once more, as the next level's set-up does. Only that teardown is timed;
// building the level is not. The same level with a plain component in place of each listener
// gives the scene's own share of the cost.

#include <benchmark/benchmark.h>

#include "core/channels/channel_assets.h"
#include "core/channels/event_listener.h"
#include "platform/runtime/runtime.h"

namespace {

class Plain final : public engine::Component {};

template <bool kListening>
void LevelTeardown(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  VANTREL::ChannelAssets assets;
  auto& channel = *assets.Find<VANTREL::VoidEventChannel_SO>(
      assets.Create("VoidEventChannel_SO", "GameInit")->name());
  engine::Runtime runtime;
  int received = 0;
  const int listening = kListening ? count : 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::GameObject& level = runtime.scene().CreateObject("Level");
    for (int i = 0; i < count; ++i) {
      engine::GameObject& obstacle = runtime.scene().CreateObject("Obstacle", &level);
      if constexpr (kListening) {
        obstacle.AddComponent<VANTREL::VoidEventListner>(&channel).responses().AddPersistent(
            [&received] { ++received; });
      } else {
        obstacle.AddComponent<Plain>();
      }
    }
    runtime.Frame(1.0f / 60.0f);  // the level's first frame: every component has started
    received = 0;
    channel.Raise();
    if (received != listening) state.SkipWithError("a listener did not receive the raise");
    received = 0;
    state.ResumeTiming();

    runtime.scene().Destroy(level);
    runtime.Frame(1.0f / 60.0f);
    channel.Raise();
    if (received != 0) state.SkipWithError("a destroyed listener still received a raise");
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void LevelTeardownWithListeners(benchmark::State& state) {
  LevelTeardown<true>(state);
}
void LevelTeardownPlain(benchmark::State& state) {
  LevelTeardown<false>(state);
}

BENCHMARK(LevelTeardownWithListeners)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelTeardownPlain)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
