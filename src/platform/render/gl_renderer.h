#pragma once

#include <memory>

#include "platform/render/render_quality.h"
#include "platform/render/renderer.h"
#include "platform/render/shadow_redraw.h"
#include "platform/store/result.h"

namespace engine {

// Draws with OpenGL 3.3 core into an offscreen frame, then shows it in the current window's
// framebuffer: a gradient background, lit meshes with a soft shadow from the directional light,
// fog, transparent meshes and particles back to front, then the overlay. How smooth the edges and
// the shadows are, and how many pixels the 3D picture has, follow the quality level (one of
// kRenderQualities; the highest unless set). Needs a current context.
class GlRenderer : public Renderer {
 public:
  // Fails with the driver's message when a shader or a buffer cannot be made (a driver may
  // reject a shader on a player's machine).
  static Result<std::unique_ptr<GlRenderer>> Create();
  ~GlRenderer() override;

  bool drawsPixels() const override { return true; }
  void Render(const Scene& scene, const Screen& screen, const OverlayList& overlay) override;
  bool ReadPixels(Bitmap& out) override;
  int multisamples() const;
  // A level of kRenderQualities, clamped to the table; takes effect from the next frame.
  void SetQuality(int level);
  int quality() const;
  // Blocks until the frame's drawing is done, so that its whole cost can be measured.
  void WaitForFrame();
  // How much of the shadow map the last frame drew again.
  ShadowRedraw lastShadowRedraw() const;

 private:
  struct State;
  explicit GlRenderer(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace engine
