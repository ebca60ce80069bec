// One 0.02 s physics step of the collect phase.

#include <benchmark/benchmark.h>

#include "collect_scene.h"

namespace {

using bench_physics::CollectScene;

constexpr int kStepsPerDrop = 50;  // one second of falling, then the falling ones start again

// 1,000 obstacles: the kinematic ones asleep, 50 dynamic ones awake and falling through the hole
// or onto the ground.
void StepCollectPhase(benchmark::State& state) {
  CollectScene scene(50);
  int n = 0;
  for (auto _ : state) {
    scene.world().Step();
    if (++n % kStepsPerDrop == 0) {
      state.PauseTiming();
      scene.DropFalling();
      scene.world().SyncTransforms();
      state.ResumeTiming();
    }
  }
  state.counters["awake"] = scene.world().awakeBodyCount();
}
BENCHMARK(StepCollectPhase);

// The same with the ground re-cut before every step, as while the hole moves.
void StepCollectPhaseWithRecut(benchmark::State& state) {
  CollectScene scene(50);
  int n = 0;
  for (auto _ : state) {
    scene.Cut(n);
    scene.world().Step();
    if (++n % kStepsPerDrop == 0) {
      state.PauseTiming();
      scene.DropFalling();
      scene.world().SyncTransforms();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(StepCollectPhaseWithRecut);

// Floor: nothing awake, 1,000 kinematic obstacles asleep.
void StepAllAsleep(benchmark::State& state) {
  CollectScene scene(0);
  for (auto _ : state) scene.world().Step();
  state.counters["awake"] = scene.world().awakeBodyCount();
}
BENCHMARK(StepAllAsleep);

}  // namespace
