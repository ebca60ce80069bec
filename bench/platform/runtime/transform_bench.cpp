#include <benchmark/benchmark.h>

#include <vector>

#include "platform/runtime/runtime.h"

namespace {

// A chain of N objects, each under the one before, each turned and moved a little: the deepest
// is a part of a car on a body on a car, or an obstacle's piece under its parents.
std::vector<engine::GameObject*> Chain(engine::Runtime& runtime, int depth) {
  std::vector<engine::GameObject*> chain;
  engine::GameObject* parent = nullptr;
  for (int i = 0; i < depth; ++i) {
    engine::GameObject& go = runtime.scene().CreateObject("link", parent);
    go.transform().SetLocalPosition({0.1f * i, 0.5f, 1.0f});
    go.transform().SetLocalEulerAngles({3.0f * i, 10.0f, 0.0f});
    chain.push_back(&go);
    parent = &go;
  }
  return chain;
}

// The world position and rotation of the deepest of N objects, read again while nothing moves
// (as every reader in a frame after the first does).
void DeepChildWorldPoseAtRest(benchmark::State& state) {
  engine::Runtime runtime;
  const auto chain = Chain(runtime, static_cast<int>(state.range(0)));
  const engine::Transform& deep = chain.back()->transform();
  for (auto _ : state) {
    benchmark::DoNotOptimize(deep.position());
    benchmark::DoNotOptimize(deep.rotation());
  }
}
BENCHMARK(DeepChildWorldPoseAtRest)->Arg(2)->Arg(6)->Arg(12);

// The same after the root has moved: every read works the whole chain out again.
void DeepChildWorldPoseAfterTheRootMoved(benchmark::State& state) {
  engine::Runtime runtime;
  const auto chain = Chain(runtime, static_cast<int>(state.range(0)));
  engine::Transform& root = chain.front()->transform();
  const engine::Transform& deep = chain.back()->transform();
  float x = 0.0f;
  for (auto _ : state) {
    root.SetLocalPosition({x += 0.001f, 0.0f, 0.0f});
    benchmark::DoNotOptimize(deep.position());
    benchmark::DoNotOptimize(deep.rotation());
  }
}
BENCHMARK(DeepChildWorldPoseAfterTheRootMoved)->Arg(2)->Arg(6)->Arg(12);

}  // namespace
