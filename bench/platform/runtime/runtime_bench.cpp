#include <benchmark/benchmark.h>

#include "platform/runtime/runtime.h"

namespace {

class Spinner : public engine::Component {
 public:
  void Update() override { transform().SetLocalEulerAngles({0.0f, angle_ += 1.0f, 0.0f}); }

 private:
  float angle_ = 0.0f;
};

class Waiter : public engine::Component {
 public:
  void Start() override { StartRoutine(Loop()); }
  engine::Routine Loop() {
    for (;;) co_await engine::WaitForSeconds(0.05f);
  }
};

// One whole frame of the runtime with N objects that each update and run a routine.
void RuntimeFrame(benchmark::State& state) {
  engine::Runtime runtime;
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject& go = runtime.scene().CreateObject("o");
    go.AddComponent<Spinner>();
    go.AddComponent<Waiter>();
  }
  runtime.Frame(1.0f / 60.0f);
  for (auto _ : state) runtime.Frame(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RuntimeFrame)->Arg(100)->Arg(1000);

// A component with no per-frame work, like most of a resting obstacle's (its body, colliders,
// renderer and listeners).
class Still : public engine::Component {};

// One whole frame with N objects of nine components each that have nothing to do per frame:
// what the frame's phases cost a field at rest. It should grow with N only as far as the
// objects are visited at all.
void RuntimeFrameAtRest(benchmark::State& state) {
  engine::Runtime runtime;
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject& root = runtime.scene().CreateObject("obstacle");
    engine::GameObject& body = runtime.scene().CreateObject("body", &root);
    for (int c = 0; c < 4; ++c) root.AddComponent<Still>();
    for (int c = 0; c < 5; ++c) body.AddComponent<Still>();
  }
  runtime.Frame(1.0f / 60.0f);
  for (auto _ : state) runtime.Frame(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RuntimeFrameAtRest)->Arg(100)->Arg(1000)->Arg(5000)->Arg(10000);

// Instantiating a small template and destroying it at the frame's end.
void RuntimeInstantiateDestroy(benchmark::State& state) {
  engine::Runtime runtime;
  runtime.templates().Register("Crate", [](engine::Scene& s) -> engine::GameObject& {
    engine::GameObject& root = s.CreateObject("Crate");
    root.AddComponent<Spinner>();
    s.CreateObject("Lid", &root).AddComponent<Spinner>();
    return root;
  });
  for (auto _ : state) {
    engine::GameObject* crate = runtime.templates().Instantiate(
        runtime.scene(), "Crate", glm::vec3(1.0f), glm::quat(1, 0, 0, 0));
    runtime.scene().Destroy(*crate);
    runtime.scene().FlushDestroyed();
  }
}
BENCHMARK(RuntimeInstantiateDestroy);

}  // namespace

namespace {

class Panel : public engine::Component {};
class Label : public engine::Component {};
class Icon : public engine::Component {};
// Looked for up the tree and nearly never found, as a button asks for fading groups each frame.
class Fader : public engine::Component {};

// GetComponent up a chain of six objects of three components each, where the sought kind is on
// the top one only: fifteen misses and a hit per search.
void GetComponentUpTheTree(benchmark::State& state) {
  engine::Runtime runtime;
  engine::GameObject* parent = nullptr;
  for (int depth = 0; depth < 6; ++depth) {
    engine::GameObject& go = runtime.scene().CreateObject("node", parent);
    if (depth == 0) go.AddComponent<Fader>();
    go.AddComponent<Panel>();
    go.AddComponent<Label>();
    go.AddComponent<Icon>();
    parent = &go;
  }
  for (auto _ : state) {
    int found = 0;
    for (const engine::GameObject* go = parent; go; go = go->parent())
      found += go->GetComponent<Fader>() != nullptr;
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(GetComponentUpTheTree);

}  // namespace
