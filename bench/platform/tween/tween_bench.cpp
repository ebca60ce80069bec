#include <benchmark/benchmark.h>

#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_manager.h"

namespace {

using engine::tween::LoopType;
using engine::tween::TweenManager;

constexpr int kLiveTweens = 10'000;
constexpr float kFrame = 1.0f / 60.0f;

// Reports the time of one tween's update next to the time of the whole pass.
void PerTween(benchmark::State& state, int tweens) {
  state.SetItemsProcessed(state.iterations() * tweens);
  state.counters["per_tween"] = benchmark::Counter(
      tweens, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// 10,000 endless float tweens with the default ease, each writing its own value: one frame's
// tween update.
void TweenUpdate10kFloats(benchmark::State& state) {
  engine::Runtime runtime;
  TweenManager tweens(runtime);
  std::vector<float> values(kLiveTweens, 0.0f);
  for (int i = 0; i < kLiveTweens; ++i) {
    float* v = &values[i];
    tweens.To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f + 0.001f * i)
        .SetLoops(-1, LoopType::Yoyo);
  }
  for (auto _ : state) {
    tweens.Update(kFrame, kFrame);
    benchmark::DoNotOptimize(values.data());
  }
  PerTween(state, kLiveTweens);
}
BENCHMARK(TweenUpdate10kFloats)->Repetitions(10)->ReportAggregatesOnly(true);

// The same through whole runtime frames, with every tween moving a scene object's z: the target
// check and the transform writes included.
void TweenFrame10kTransformMoves(benchmark::State& state) {
  engine::Runtime runtime;
  TweenManager tweens(runtime);
  for (int i = 0; i < kLiveTweens; ++i) {
    engine::Transform& t = runtime.scene().CreateObject("car").transform();
    MoveZ(tweens, t, 100.0f, 5.0f + 0.001f * i).SetLoops(-1, LoopType::Yoyo);
  }
  for (auto _ : state) runtime.Frame(kFrame);
  PerTween(state, kLiveTweens);
}
BENCHMARK(TweenFrame10kTransformMoves)->Repetitions(10)->ReportAggregatesOnly(true);

// Starting a tween with a string id and killing it by that id, next to a number of other live
// tweens that the kill has to look past.
void TweenCreateKillById(benchmark::State& state) {
  engine::Runtime runtime;
  TweenManager tweens(runtime);
  std::vector<float> others(static_cast<std::size_t>(state.range(0)), 0.0f);
  for (float& o : others) {
    tweens.To([&o] { return o; }, [&o](float x) { o = x; }, 1.0f, 1.0f).SetId("Other");
  }
  float speed = 0.0f;
  for (auto _ : state) {
    tweens.To([&speed] { return speed; }, [&speed](float x) { speed = x; }, 5.0f, 0.5f)
        .SetId("-4242Speed");
    benchmark::DoNotOptimize(tweens.Kill("-4242Speed"));
  }
}
BENCHMARK(TweenCreateKillById)
    ->Arg(0)
    ->Arg(100)
    ->Arg(1000)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
