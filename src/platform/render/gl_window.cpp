/*
 * Starts SDL's video system, opens a window and makes a core profile GL context on it, then
 * reports its pixel size and swaps its buffers. Create runs the steps in the order SDL needs and
 * turns each failure into a message. Once the GlWindow object exists, its destructor undoes
 * whatever was reached.
 */
#include "platform/render/gl_window.h"

#include <SDL.h>

#include <string>
#include <utility>

#include "platform/render/leak_check.h"
#include "platform/runtime/log.h"

namespace engine {

Result<std::unique_ptr<GlWindow>> GlWindow::Create(const WindowSettings& settings) {
  using Made = Result<std::unique_ptr<GlWindow>>;
  // Lives until Create returns, so starting the video system and making the context both fall
  // within it.
  DriverAllocations driver;
  // Has to come before the video system starts, which is when SDL picks its driver; the override
  // priority also beats the environment variable.
  if (settings.offscreen)
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return Made::Fail(std::string("cannot start the video system: ") + SDL_GetError());
  }
  // With no display SDL falls back to a driver that shows nothing: a window that no one can see
  // is no window, and a game waiting in it would wait for ever.
  const std::string videoDriver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!settings.offscreen && (videoDriver == "offscreen" || videoDriver == "dummy")) {
    // No GlWindow exists yet whose destructor would do this.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return Made::Fail("cannot open a window: there is no display (SDL found only its '" +
                      videoDriver + "' video driver; is DISPLAY or WAYLAND_DISPLAY set?)");
  }
  std::unique_ptr<GlWindow> w(new GlWindow());
  // These only hold when set after the video system starts and before the window exists;
  // otherwise the context silently becomes a compatibility one.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
  if (!w->window_) {
    return Made::Fail(std::string("cannot open a window: ") + SDL_GetError());
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    return Made::Fail(std::string("cannot make an OpenGL 3.3 core context: ") + SDL_GetError());
  }
  // The attributes are only a request, so the profile actually given is read back.
  int profile = 0;
  SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &profile);
  if (profile != SDL_GL_CONTEXT_PROFILE_CORE) {
    return Made::Fail("the OpenGL context is not a core profile");
  }
  // Missing vsync is worth a warning, not a failure. When it is granted, neither branch runs.
  if (settings.vsync && !settings.offscreen && SDL_GL_SetSwapInterval(1) != 0) {
    log::Warning("vsync is not available: {}", SDL_GetError());
  } else if (!settings.vsync || settings.offscreen) {
    SDL_GL_SetSwapInterval(0);
  }
  return Made::Ok(std::move(w));
}

GlWindow::~GlWindow() {
  // The context goes before its window, and both before the video system. Either may be null after
  // a failed Create.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Screen GlWindow::QueryScreen() const {
  Screen s;
  int pw = 0, ph = 0, ww = 0, wh = 0;
  SDL_GL_GetDrawableSize(window_, &pw, &ph);
  SDL_GetWindowSize(window_, &ww, &wh);
  // A drawable size of 0 becomes 1, so that dividing by the size stays defined.
  s.width = std::max(pw, 1);
  s.height = std::max(ph, 1);
  // For example, 1080 pixels across 540 window points give a scale of 2.
  s.dpiScale = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
  return s;
}

void GlWindow::Swap() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace engine
