/*
 * Runs once per Render stage: the painters refill an emptied overlay, then the renderer gets it
 * together with the scene.
 */
#include "platform/render/render_system.h"

#include <algorithm>

namespace engine {

RenderSystem::RenderSystem(Runtime& runtime, Screen& screen, Renderer& renderer)
    : runtime_(&runtime), screen_(&screen), renderer_(&renderer) {
  hook_ = runtime.AddHook(Stage::Render, [this] { RenderFrame(); });
  runtime.SetService<RenderSystem>(this);
}

RenderSystem::~RenderSystem() {
  // Another system may have taken the service slot since, and its entry must stay.
  if (runtime_->GetService<RenderSystem>() == this) runtime_->SetService<RenderSystem>(nullptr);
}

int RenderSystem::AddOverlayPainter(OverlayPainter painter) {
  painters_.push_back({nextPainterId_, std::move(painter)});
  return nextPainterId_++;
}

void RenderSystem::RemoveOverlayPainter(int id) {
  std::erase_if(painters_, [id](const Painter& p) { return p.id == id; });
}

void RenderSystem::RenderFrame() {
  // Without pixels to draw, no painter runs and the frame isn't counted.
  if (!renderer_->drawsPixels()) return;
  overlay_.clear();
  for (auto& p : painters_) p.fn(overlay_);
  renderer_->Render(runtime_->scene(), *screen_, overlay_);
  ++framesRendered_;
}

}  // namespace engine
