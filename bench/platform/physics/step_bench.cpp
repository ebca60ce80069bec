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

// A sphere volume of radius 2 swept over 400 resting obstacles, as the hole's volumes sweep the
// field: each step it pairs with those under its box, holding some wholly, touching some at its
// rim and missing those past its round edge.
void StepTriggerSweep(benchmark::State& state) {
  engine::Runtime runtime;
  engine::PhysicsWorld world(runtime);
  engine::Scene& scene = runtime.scene();
  for (int i = 0; i < 400; ++i) {
    engine::GameObject& body = scene.CreateObject("obstacle");
    body.transform().SetPosition(
        {0.5f * static_cast<float>(i % 20) - 5.0f, 0, 0.5f * static_cast<float>(i / 20) - 5.0f});
    body.AddComponent<engine::Rigidbody>().SetKinematic(true);
    scene.CreateObject("shape", &body).AddComponent<engine::BoxCollider>(glm::vec3(0.4f));
  }
  engine::GameObject& volume = scene.CreateObject("volume");
  volume.AddComponent<engine::SphereCollider>(2.0f).SetTrigger(true);
  for (int i = 0; i < 10; ++i) world.Step();  // the obstacles fall asleep
  int n = 0;
  for (auto _ : state) {
    const float t = 0.02f * static_cast<float>(n++);
    volume.transform().SetPosition({2.0f * std::cos(t), 0, 2.0f * std::sin(t)});
    world.Step();
  }
}
BENCHMARK(StepTriggerSweep);

}  // namespace
