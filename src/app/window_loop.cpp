#include "app/window_loop.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/front_end.h"
#include "platform/input/sdl_input.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/gl_window.h"
#include "platform/render/quality_governor.h"
#include "platform/runtime/log.h"

namespace app {

namespace {

// Owns SDL's event and game controller subsystems for the run.
struct SdlSession {
  bool ok = false;
  SdlSession() {
    ok = SDL_Init(SDL_INIT_EVENTS) == 0;
    if (ok && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
      engine::log::Warning("no gamepad support: {}", SDL_GetError());
    }
  }
  ~SdlSession() { SDL_Quit(); }
};

bool WriteScreenshot(engine::Renderer& renderer, const std::string& path) {
  engine::Bitmap frame;
  if (!renderer.ReadPixels(frame)) {
    engine::log::Error("cannot write the screenshot '{}': no frame was drawn", path);
    return false;
  }
  const auto written = engine::WritePng(path, frame);
  if (!written) {
    engine::log::Error("{}", written.error());
    return false;
  }
  engine::log::Info("screenshot {}x{} written to {}", frame.width, frame.height, path);
  return true;
}

// Sets the renderer's quality as the options ask and, when it is automatic, follows each frame's
// measured time with it.
class QualityChoice {
 public:
  QualityChoice(const Options& options, engine::GlRenderer& renderer)
      : renderer_(renderer),
        automatic_(options.quality == "auto" || (options.quality.empty() && !options.offscreen)) {
    const auto named = engine::QualityLevelNamed(options.quality);
    renderer_.SetQuality(named ? *named : engine::kHighestQuality);
  }

  // After a frame that started at start (a performance counter value): waits for its drawing
  // so that its whole cost is measured, and sets the level for the next frame.
  void AfterFrame(const engine::Runtime& runtime, Uint64 start, double frequency) {
    if (!automatic_) return;
    renderer_.WaitForFrame();
    if (!governor_) {
      const int target = runtime.time().targetFrameRate;
      engine::QualityGovernor::Settings settings;
      settings.budgetSeconds = 1.0 / (target > 0 ? target : 60);
      governor_.emplace(renderer_.quality(), settings);
    }
    const double seconds = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
    const int level = governor_->Observe(seconds);
    if (level != renderer_.quality()) {
      engine::log::Info("render quality {}",
                        engine::kRenderQualities[static_cast<std::size_t>(level)].name);
      renderer_.SetQuality(level);
    }
  }

 private:
  engine::GlRenderer& renderer_;
  bool automatic_;
  std::optional<engine::QualityGovernor> governor_;
};

}  // namespace

int RunWindowLoop(const Options& options, engine::Runtime& runtime) {
  SdlSession sdl;
  if (!sdl.ok) {
    engine::log::Error("cannot start SDL: {}", SDL_GetError());
    return 1;
  }
  engine::WindowSettings settings;
  settings.offscreen = options.offscreen;
  settings.width = options.windowWidth;
  settings.height = options.windowHeight;
  auto madeWindow = engine::GlWindow::Create(settings);
  if (!madeWindow) {
    engine::log::Error("{}{}", madeWindow.error(),
                       options.offscreen ? "" : " (try --offscreen or --headless)");
    return 1;
  }
  auto madeRenderer = engine::GlRenderer::Create();
  if (!madeRenderer) {
    engine::log::Error("cannot start the renderer: {}", madeRenderer.error());
    return 1;
  }
  std::unique_ptr<engine::GlWindow> window = std::move(madeWindow.value());
  std::unique_ptr<engine::GlRenderer> renderer = std::move(madeRenderer.value());
  QualityChoice quality(options, *renderer);
  FrontEnd frontEnd(runtime, *renderer, window->QueryScreen());
  engine::SdlInput sdlInput(frontEnd.input());
  // The start scene is the first one registered: the game's boot scene, or a sample's own.
  runtime.LoadScene(0);

  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  bool focused = true, minimised = false, closed = false, shotTaken = false;
  bool ok = true;
  while (!closed && !runtime.quitRequested() &&
         (!options.frames || runtime.time().frameCount < *options.frames)) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) closed = true;
      if (e.type == SDL_WINDOWEVENT) {
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_LOST:
            focused = false;
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused = true;
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            minimised = true;
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
            minimised = false;
            break;
          default:
            break;
        }
        continue;
      }
      sdlInput.Handle(e, frontEnd.screen());
    }
    // Game time stands still while the player is away: no frames run at all, so the game's own
    // time scale is never touched; the clock restarts on return.
    if (!options.offscreen && (!focused || minimised)) {
      SDL_WaitEventTimeout(nullptr, 100);
      last = SDL_GetPerformanceCounter();
      continue;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const float dt =
        options.offscreen ? 1.0f / 60.0f : static_cast<float>((now - last) / frequency);
    last = now;
    frontEnd.screen() = window->QueryScreen();
    runtime.Frame(dt);
    quality.AfterFrame(runtime, now, frequency);
    if (!options.screenshotPath.empty() && options.frames &&
        runtime.time().frameCount == *options.frames) {
      ok = WriteScreenshot(*renderer, options.screenshotPath);
      shotTaken = true;
    }
    window->Swap();
    // Keep to the target rate where vsync does not (no vsync, or a faster display).
    const int target = runtime.time().targetFrameRate;
    if (!options.offscreen && target > 0) {
      const double spent = (SDL_GetPerformanceCounter() - now) / frequency;
      const double budget = 1.0 / target;
      if (spent + 0.001 < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    }
  }
  if (!options.screenshotPath.empty() && !shotTaken)
    ok = WriteScreenshot(*renderer, options.screenshotPath);
  runtime.UnloadScene();  // while the front end and the GL context still exist
  return ok ? 0 : 1;
}

}  // namespace app
