#include "platform/render/gl_renderer.h"

#include <algorithm>
#include <string>
#include <utility>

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
  std::unique_ptr<FrameTarget> target;
  std::unique_ptr<ShadowPass> shadow;
  std::unique_ptr<BackgroundPass> background;
  std::unique_ptr<MeshPass> meshes;
  std::unique_ptr<ParticlePass> particles;
  std::unique_ptr<OverlayPass> overlay;
  FrameList frame;  // kept so that its lists keep their storage from frame to frame
  int quality = kHighestQuality;
};

namespace {

// Moves what made succeeded with into part; false (and the message in error) when it failed.
template <class Part>
bool Take(Result<std::unique_ptr<Part>> made, std::unique_ptr<Part>& part, std::string& error) {
  if (!made) {
    error = made.error();
    return false;
  }
  part = std::move(made.value());
  return true;
}

}  // namespace

GlRenderer::GlRenderer(std::unique_ptr<State> state) : state_(std::move(state)) {}

GlRenderer::~GlRenderer() = default;

Result<std::unique_ptr<GlRenderer>> GlRenderer::Create() {
  DriverAllocations driver;
  auto s = std::make_unique<State>();
  std::string error;
  if (!Take(MeshPass::Create(), s->meshes, error) ||
      !Take(ShadowPass::Create(), s->shadow, error) ||
      !Take(BackgroundPass::Create(), s->background, error) ||
      !Take(ParticlePass::Create(), s->particles, error) ||
      !Take(OverlayPass::Create(), s->overlay, error) ||
      !Take(FrameTarget::Create(), s->target, error)) {
    return Result<std::unique_ptr<GlRenderer>>::Fail(error);
  }
  return Result<std::unique_ptr<GlRenderer>>::Ok(
      std::unique_ptr<GlRenderer>(new GlRenderer(std::move(s))));
}

int GlRenderer::multisamples() const {
  return state_->target->samples();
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
  return state_->shadow->lastRedraw();
}

void GlRenderer::Render(const Scene& scene, const Screen& screen, const OverlayList& overlay) {
  // The driver compiles shader variants lazily, at the first draws that need them.
  DriverAllocations driver;
  State& s = *state_;
  const int w = std::max(screen.width, 1), h = std::max(screen.height, 1);
  FrameList& frame = s.frame;
  GatherFrame(scene, screen.aspect(), frame);

  const RenderQuality& quality = kRenderQualities[static_cast<std::size_t>(s.quality)];
  const ShadowMap shadow = s.shadow->Draw(frame, s.uploads, quality.shadowMapSize);
  const glm::ivec2 picture = s.target->BeginScene(w, h, quality);
  s.background->Clear(frame.backgroundBottom);
  if (frame.hasCamera) {
    s.meshes->Begin(frame, shadow, quality.shadowTaps, picture.x, picture.y);
    s.meshes->DrawOpaque(frame.opaque, s.uploads);
  }
  s.background->Draw(frame.backgroundTop, frame.backgroundBottom);
  if (frame.hasCamera) {
    s.meshes->DrawTransparent(frame.transparent, s.uploads);
    s.particles->Draw(frame);
  }
  glDepthMask(GL_TRUE);  // the background, the transparent meshes and the particles leave it off
  s.target->BeginOverlay();
  s.overlay->Draw(overlay, w, h, s.uploads);
  s.target->Present();
}

bool GlRenderer::ReadPixels(Bitmap& out) {
  return state_->target->Read(out);
}

}  // namespace engine
