#pragma once

#include <memory>
#include <string>

#include "platform/render/screen.h"
#include "platform/store/result.h"

struct SDL_Window;

namespace engine {

struct WindowSettings {
  std::string title = "Vantrel";
  int width = 540;  // window points
  int height = 960;
  bool offscreen = false;  // SDL's offscreen driver: a real GL context and no display
  bool vsync = true;
  bool resizable = true;
};

// An SDL window with an OpenGL 3.3 core context (high-DPI aware). Owns SDL's video subsystem
// while alive.
class GlWindow {
 public:
  // Fails with a message saying what is missing when no window or no core context can be made
  // (no display, no OpenGL 3.3 on the player's machine).
  static Result<std::unique_ptr<GlWindow>> Create(const WindowSettings& settings);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* sdlWindow() const { return window_; }
  // The drawable size in pixels and the pixels per window point.
  Screen QueryScreen() const;
  void Swap();

 private:
  GlWindow() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine
