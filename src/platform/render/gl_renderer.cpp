#include "platform/render/gl_renderer.h"

#include <algorithm>

#include "platform/render/background_pass.h"
#include "platform/render/frame_list.h"
#include "platform/render/frame_target.h"
#include "platform/render/gl_uploads.h"
#include "platform/render/leak_check.h"
#include "platform/render/mesh_pass.h"
#include "platform/render/overlay_pass.h"
#include "platform/render/particle_pass.h"
#include "platform/render/shadow_pass.h"

namespace engine {

// The frame's passes, each with its program and GL objects. The uploads go last: once they
// are gone, the meshes' and textures' GL copies know that they need not free anything.
struct GlRenderer::State {
  GlUploads uploads;
  FrameTarget target;
  ShadowPass shadow;
  BackgroundPass background;
  MeshPass meshes;
  ParticlePass particles;
  OverlayPass overlay;
  FrameList frame;  // kept so that its lists keep their storage from frame to frame
  int quality = kHighestQuality;
};

GlRenderer::GlRenderer() : state_(std::make_unique<State>()) {}

GlRenderer::~GlRenderer() = default;

std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error) {
  DriverAllocations driver;
  std::unique_ptr<GlRenderer> r(new GlRenderer());
  State& s = *r->state_;
  if (!s.meshes.Create(error) || !s.shadow.Create(error) || !s.background.Create(error) ||
      !s.particles.Create(error) || !s.overlay.Create(error)) {
    return nullptr;
  }
  if (!s.target.Create(error)) return nullptr;
  return r;
}

int GlRenderer::multisamples() const {
  return state_->target.samples();
}

void GlRenderer::SetQuality(int level) {
  state_->quality = std::clamp(level, kHighestQuality, kLowestQuality);
}

int GlRenderer::quality() const {
  return state_->quality;
}

void GlRenderer::WaitForFrame() {
  glFinish();
}

ShadowRedraw GlRenderer::lastShadowRedraw() const {
  return state_->shadow.lastRedraw();
}

void GlRenderer::Render(const Scene& scene, const Screen& screen, const OverlayList& overlay) {
  // The driver compiles shader variants lazily, at the first draws that need them.
  DriverAllocations driver;
  State& s = *state_;
  const int w = std::max(screen.width, 1), h = std::max(screen.height, 1);
  FrameList& frame = s.frame;
  GatherFrame(scene, screen.aspect(), frame);

  const RenderQuality& quality = kRenderQualities[static_cast<std::size_t>(s.quality)];
  const ShadowMap shadow = s.shadow.Draw(frame, s.uploads, quality.shadowMapSize);
  const glm::ivec2 picture = s.target.BeginScene(w, h, quality);
  s.background.Clear(frame.backgroundBottom);
  if (frame.hasCamera) {
    s.meshes.Begin(frame, shadow, quality.shadowTaps, picture.x, picture.y);
    s.meshes.DrawOpaque(frame.opaque, s.uploads);
  }
  s.background.Draw(frame.backgroundTop, frame.backgroundBottom);
  if (frame.hasCamera) {
    s.meshes.DrawTransparent(frame.transparent, s.uploads);
    s.particles.Draw(frame);
  }
  glDepthMask(GL_TRUE);  // the background, the transparent meshes and the particles leave it off
  s.target.BeginOverlay();
  s.overlay.Draw(overlay, w, h, s.uploads);
  s.target.Present();
}

bool GlRenderer::ReadPixels(Bitmap& out) {
  return state_->target.Read(out);
}

}  // namespace engine
