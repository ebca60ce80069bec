// The signal on its own: N run-time connections ended one by one in the order they were made
// (as a level's listeners leave their channel), then one invocation. Connecting is not timed.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/runtime/signal.h"

namespace {

void SignalDisconnectAll(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  engine::Signal<int> signal;
  int received = 0;
  std::vector<engine::Connection> connections;
  connections.reserve(count);
  for (auto _ : state) {
    state.PauseTiming();
    for (std::size_t i = 0; i < count; ++i) {
      connections.push_back(signal.Connect([&received](int n) { received += n; }));
    }
    state.ResumeTiming();

    for (engine::Connection& connection : connections) connection.Disconnect();
    signal.Invoke(1);
    benchmark::DoNotOptimize(received);

    state.PauseTiming();
    connections.clear();
    if (received != 0) state.SkipWithError("an ended connection still received the invocation");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SignalDisconnectAll)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
