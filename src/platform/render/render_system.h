#pragma once

#include <functional>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/runtime/runtime.h"

namespace engine {

// The render service: draws the active scene through a renderer at the runtime's Render stage,
// with the overlay that painters (the UI) add on top. Registered as a runtime service while alive.
class RenderSystem {
 public:
  using OverlayPainter = std::function<void(OverlayList&)>;

  RenderSystem(Runtime& runtime, Screen& screen, Renderer& renderer);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  Renderer& renderer() { return *renderer_; }
  const Screen& screen() const { return *screen_; }
  // Painters run in the order added, each frame a renderer draws.
  int AddOverlayPainter(OverlayPainter painter);
  void RemoveOverlayPainter(int id);
  std::int64_t framesRendered() const { return framesRendered_; }

  // Draws the current scene now (the Render stage calls this).
  void RenderFrame();

 private:
  struct Painter {
    int id;
    OverlayPainter fn;
  };
  Runtime* runtime_;
  Screen* screen_;
  Renderer* renderer_;
  std::vector<Painter> painters_;
  int nextPainterId_ = 1;
  OverlayList overlay_;
  std::int64_t framesRendered_ = 0;
  FrameHook hook_;  // last: leaves the frame before the rest goes
};

}  // namespace engine
