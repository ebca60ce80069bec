#include <GL/gl.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/gl_window.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/primitives.h"
#include "platform/runtime/runtime.h"

namespace {

using namespace engine;

constexpr int kColumns = 25;
constexpr int kRows = 20;  // 500 mesh renderers on the field
constexpr int kParticles = 300;

// What moves on a field between frames, as when the player drags the hole: the camera that
// follows it and the objects that fall in.
struct FieldMotion {
  Transform* camera = nullptr;
  std::vector<Transform*> swallowed;

  // Frame n of the motion.
  void Step(int n) const {
    const float t = static_cast<float>(n) / 60.0f;
    camera->SetPosition({std::sin(t) * 1.5f, 18.0f, -24.0f + std::cos(t)});
    camera->LookAt({std::sin(t) * 1.5f, 0.0f, std::cos(t)});
    for (std::size_t i = 0; i < swallowed.size(); ++i) {
      const float sink = std::fmod(t + 0.1f * static_cast<float>(i), 1.0f);
      glm::vec3 p = swallowed[i]->position();
      p.y = 0.5f - 1.5f * sink;
      swallowed[i]->SetPosition(p);
      swallowed[i]->SetEulerAngles({90.0f * sink, 40.0f * static_cast<float>(i), 0.0f});
    }
  }
};

// A field like the game's: a ground, a grid of boxes and spheres (one in ten see-through), a
// burst of particles over it and a few overlay quads, seen from above and behind.
FieldMotion BuildField(Scene& scene) {
  FieldMotion motion;
  GameObject& cameraObject = scene.CreateObject("Camera");
  cameraObject.transform().SetPosition({0.0f, 18.0f, -24.0f});
  cameraObject.transform().LookAt({0.0f, 0.0f, 0.0f});
  cameraObject.AddComponent<Camera>();
  motion.camera = &cameraObject.transform();

  GameObject& sun = scene.CreateObject("Sun");
  sun.transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
  sun.AddComponent<Light>();

  GameObject& ground = scene.CreateObject("Ground");
  ground.transform().SetLocalScale({5.0f, 1.0f, 5.0f});
  ground.AddComponent<MeshRenderer>(PrimitiveMesh(PrimitiveType::Plane),
                                    Material::Create("Ground", {0.45f, 0.75f, 0.40f, 1.0f}));

  // Low-poly shapes, as on the game's field, so that the renderer's own work is not lost
  // behind a software rasteriser's.
  const std::shared_ptr<Mesh> box = PrimitiveMesh(PrimitiveType::Box);
  const std::shared_ptr<Mesh> ball = Mesh::Create(MakeSphere(0.5f, 12, 6), "Ball");
  auto solid = Material::Create("Solid", {0.95f, 0.45f, 0.35f, 1.0f});
  auto glass = Material::Create("Glass", {0.35f, 0.55f, 0.95f, 0.5f});
  glass->blend = BlendMode::Transparent;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const int i = row * kColumns + column;
      GameObject& go = scene.CreateObject("Obstacle");
      go.transform().SetPosition({(column - kColumns / 2) * 1.5f, 0.5f, (row - kRows / 2) * 1.5f});
      go.AddComponent<MeshRenderer>(i % 2 ? ball : box, i % 10 == 0 ? glass : solid);
      // Eight in the middle of the field, where the hole starts, fall in a moving field.
      if (row >= kRows / 2 - 1 && row <= kRows / 2 && column >= kColumns / 2 - 2 &&
          column < kColumns / 2 + 2)
        motion.swallowed.push_back(&go.transform());
    }
  }

  GameObject& fx = scene.CreateObject("Confetti");
  fx.transform().SetPosition({0.0f, 2.0f, 0.0f});
  auto& confetti = fx.AddComponent<ParticleSystem>();
  confetti.main().playOnAwake = false;
  confetti.main().startLifetime = 3.0f;
  confetti.Emit(kParticles);
  confetti.Simulate(0.4f);
  return motion;
}

OverlayList Overlay(const Screen& screen) {
  OverlayList quads;
  for (int i = 0; i < 20; ++i) {
    OverlayQuad q;
    q.rect = {20.0f + 24.0f * i, static_cast<float>(screen.height) - 60.0f, 20.0f, 40.0f};
    q.color = {1.0f, 1.0f, 1.0f, 0.8f};
    q.shape = OverlayShape::RoundedRectangle;
    q.cornerRadius = 6.0f;
    quads.push_back(q);
  }
  return quads;
}

// Runs body(renderer, scene, screen, overlay, motion) with the field set up in an offscreen
// context, or skips when no context can be made here.
template <class Body>
void WithField(benchmark::State& state, Body&& body) {
  if (SDL_Init(SDL_INIT_EVENTS) != 0) {
    state.SkipWithError(("SDL cannot start: " + std::string(SDL_GetError())).c_str());
    return;
  }
  {
    // Declared first so the scene goes last, after the GL objects.
    Runtime runtime;
    WindowSettings settings;
    settings.offscreen = true;
    auto madeWindow = GlWindow::Create(settings);
    auto madeRenderer = madeWindow ? GlRenderer::Create()
                                   : Result<std::unique_ptr<GlRenderer>>::Fail(madeWindow.error());
    if (!madeRenderer) {
      state.SkipWithError(("no offscreen GL 3.3 core context: " + madeRenderer.error()).c_str());
    } else {
      const std::unique_ptr<GlWindow>& window = madeWindow.value();
      std::unique_ptr<GlRenderer>& renderer = madeRenderer.value();
      const FieldMotion motion = BuildField(runtime.scene());
      // A frame of the window's shape range(0) pixels high, at quality level range(1): the small
      // one leaves the software rasteriser's fill out of the time, so that the renderer's own work
      // shows.
      const Screen full = window->QueryScreen();
      Screen screen = full;
      screen.height = static_cast<int>(state.range(0));
      screen.width = full.width * screen.height / full.height;
      const OverlayList overlay = Overlay(screen);
      renderer->SetQuality(static_cast<int>(state.range(1)));
      renderer->Render(runtime.scene(), screen, overlay);  // uploads the meshes once
      glFinish();
      body(*renderer, runtime.scene(), screen, overlay, motion);
      state.counters["width"] = screen.width;
      state.counters["height"] = screen.height;
      state.counters["samples"] = renderer->multisamples();
      state.counters["quality"] = renderer->quality();
    }
  }
  SDL_Quit();
}

// One whole frame: the renderer's calls and the driver's drawing, waited for. With range(2) 1
// the camera and a few objects move before each frame (the work of moving them is left out).
void RenderFieldFrame(benchmark::State& state) {
  WithField(state, [&](GlRenderer& renderer, const Scene& scene, const Screen& screen,
                       const OverlayList& overlay, const FieldMotion& motion) {
    const bool moving = state.range(2) != 0;
    int n = 0;
    for (auto _ : state) {
      if (moving) {
        state.PauseTiming();
        motion.Step(++n);
        state.ResumeTiming();
      }
      renderer.Render(scene, screen, overlay);
      glFinish();
    }
  });
}
// Frame heights 1920 (1080 x 1920), 960 (540 x 960) and 160, at each quality level from the
// highest (0) to the lowest, of a still field (0) and of one where things move (1).
BENCHMARK(RenderFieldFrame)
    ->ArgsProduct({{1920, 960, 160},
                   benchmark::CreateDenseRange(kHighestQuality, kLowestQuality, 1),
                   {0, 1}})
    ->ArgNames({"height", "quality", "moving"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
