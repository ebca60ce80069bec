// Tearing down a level whose N objects each carry an enabled listener on one shared channel, as
// a level's obstacles all listen to the game-init channel: the level root is destroyed, the
// frame that removes it runs (every listener is disabled and leaves the channel), and the
// channel is raised once more, as the next level's set-up does. Only that teardown is timed;
// building the level is not.

#include <benchmark/benchmark.h>

#include "core/channels/channel_assets.h"
#include "core/channels/event_listener.h"
#include "platform/runtime/runtime.h"

namespace {

void LevelTeardownWithListeners(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  VANTREL::ChannelAssets assets;
  auto& channel = *assets.Find<VANTREL::VoidEventChannel_SO>(
      assets.Create("VoidEventChannel_SO", "GameInit")->name());
  engine::Runtime runtime;
  int received = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::GameObject& level = runtime.scene().CreateObject("Level");
    for (int i = 0; i < count; ++i) {
      auto& listener = runtime.scene()
                           .CreateObject("Obstacle", &level)
                           .AddComponent<VANTREL::VoidEventListner>(&channel);
      listener.responses().AddPersistentListener([&received] { ++received; });
    }
    runtime.Frame(1.0f / 60.0f);  // the level's first frame: every listener has started
    received = 0;
    channel.Raise();
    if (received != count) state.SkipWithError("a listener did not receive the raise");
    received = 0;
    state.ResumeTiming();

    runtime.scene().Destroy(level);
    runtime.Frame(1.0f / 60.0f);
    channel.Raise();
    if (received != 0) state.SkipWithError("a destroyed listener still received a raise");
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(LevelTeardownWithListeners)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
