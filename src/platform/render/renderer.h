#pragma once

#include "platform/render/bitmap.h"
#include "platform/render/overlay.h"
#include "platform/render/screen.h"

namespace engine {

class Scene;

// A back end that draws a scene and an overlay into the current frame.
class Renderer {
 public:
  virtual ~Renderer() = default;
  // False for a renderer that makes no pixels (headless): nothing is prepared for it.
  virtual bool drawsPixels() const = 0;
  virtual void Render(const Scene& scene, const Screen& screen, const OverlayList& overlay) = 0;
  // The last frame drawn, rows from the top. False when there is none.
  virtual bool ReadPixels(Bitmap& /*out*/) { return false; }
};

// Draws nothing and makes no graphics calls, for headless runs and tests.
class NullRenderer : public Renderer {
 public:
  bool drawsPixels() const override { return false; }
  void Render(const Scene&, const Screen&, const OverlayList&) override {}
};

}  // namespace engine
