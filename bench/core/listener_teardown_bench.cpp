// Tearing down a level whose N objects each carry an enabled listener on one shared channel, as
// a level's obstacles all listen to the game-init channel. Building the level is not timed.
//
// LevelTeardownWithListeners: the level root is destroyed, the frame that removes it runs (every
// listener is disabled and leaves the channel), and the channel is raised once more, as the next
// level's set-up does. LevelTeardownPlain: the same with a plain component in place of each
// listener, the scene's own share. LevelListenersLeave: only the listeners leaving the channel,
// each disabled in turn, then the raise: the channel's share. LevelObjectsDestroyedOneByOne: every
// object destroyed on its own in one frame, as obstacles landing on the floor together are.

#include <benchmark/benchmark.h>

#include <vector>

#include "core/channels/channel_assets.h"
#include "core/channels/event_listener.h"
#include "platform/runtime/runtime.h"

namespace {

class Plain final : public engine::Component {};

enum class Teardown { DestroyListeners, DestroyPlain, DisableListeners, DestroyEachListener };

template <Teardown kTeardown>
void LevelTeardown(benchmark::State& state) {
  constexpr bool kListening = kTeardown != Teardown::DestroyPlain;
  const auto count = static_cast<int>(state.range(0));
  vantrel::ChannelAssets assets;
  auto& channel = *assets.Find<vantrel::VoidEventChannelAsset>(
      assets.Create("VoidEventChannel_SO", "GameInit")->name());
  engine::Runtime runtime;
  int received = 0;
  std::vector<engine::Component*> components;
  components.reserve(static_cast<std::size_t>(count));
  for (auto _ : state) {
    state.PauseTiming();
    engine::GameObject& level = runtime.scene().CreateObject("Level");
    components.clear();
    for (int i = 0; i < count; ++i) {
      engine::GameObject& obstacle = runtime.scene().CreateObject("Obstacle", &level);
      if constexpr (kListening) {
        auto& listener = obstacle.AddComponent<vantrel::VoidEventListener>(&channel);
        listener.responses().AddPersistent([&received] { ++received; });
        components.push_back(&listener);
      } else {
        components.push_back(&obstacle.AddComponent<Plain>());
      }
    }
    runtime.Frame(1.0f / 60.0f);  // the level's first frame: every component has started
    received = 0;
    channel.Raise();
    if (received != (kListening ? count : 0)) state.SkipWithError("a listener missed the raise");
    received = 0;
    state.ResumeTiming();

    if constexpr (kTeardown == Teardown::DisableListeners) {
      for (engine::Component* listener : components) listener->SetEnabled(false);
    } else if constexpr (kTeardown == Teardown::DestroyEachListener) {
      // Objects destroyed one by one in a frame (obstacles landing on the floor together).
      for (engine::Component* listener : components)
        runtime.scene().Destroy(listener->gameObject());
      runtime.Frame(1.0f / 60.0f);
    } else {
      runtime.scene().Destroy(level);
      runtime.Frame(1.0f / 60.0f);
    }
    channel.Raise();
    if (received != 0) state.SkipWithError("a listener that left still received a raise");

    if constexpr (kTeardown == Teardown::DisableListeners ||
                  kTeardown == Teardown::DestroyEachListener) {
      state.PauseTiming();
      runtime.scene().Destroy(level);
      runtime.Frame(1.0f / 60.0f);
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void LevelTeardownWithListeners(benchmark::State& state) {
  LevelTeardown<Teardown::DestroyListeners>(state);
}
void LevelTeardownPlain(benchmark::State& state) {
  LevelTeardown<Teardown::DestroyPlain>(state);
}
void LevelListenersLeave(benchmark::State& state) {
  LevelTeardown<Teardown::DisableListeners>(state);
}
void LevelObjectsDestroyedOneByOne(benchmark::State& state) {
  LevelTeardown<Teardown::DestroyEachListener>(state);
}

BENCHMARK(LevelTeardownWithListeners)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelTeardownPlain)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelListenersLeave)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelObjectsDestroyedOneByOne)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
