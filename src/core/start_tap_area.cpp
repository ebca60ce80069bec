#include "core/start_tap_area.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/primitive_colliders.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace vantrel {

namespace {

// A change smaller than this (world units) leaves the box as it is.
constexpr float kResizeSlack = 0.01f;

}  // namespace

StartTapArea::StartTapArea(engine::BoxCollider& area, engine::RectTransform& label,
                           const glm::vec3& labelPoint)
    : area_(&area),
      label_(&label),
      labelPoint_(labelPoint),
      padSize_(area.size()),
      padCentre_(area.center()) {}

void StartTapArea::OnEnable() {
  engine::Handle<StartTapArea> self(this);
  hook_ = runtime().AddHook(engine::Stage::Camera, [self] {
    if (StartTapArea* area = self.Get()) area->AfterCamera();
  });
}

void StartTapArea::OnDisable() {
  hook_.Remove();
}

void StartTapArea::AfterCamera() {
  if (!isActiveAndEnabled() || isDestroying()) return;
  engine::BoxCollider* area = area_;
  const engine::RectTransform* label = label_;
  const engine::Camera* camera = engine::Camera::main(scene());
  const engine::Screen* screen = runtime().GetService<engine::Screen>();
  const engine::Canvas* canvas = label->canvas();
  // Headless runs have no screen; a label off every canvas is not drawn.
  if (!camera || !screen || !canvas) return;

  // The label's box on the screen, as it is drawn around the point it follows.
  const engine::Transform& self = transform();
  const glm::vec3 centre = camera->WorldToScreenPoint(self.position() + labelPoint_, *screen);
  if (centre.z <= 0.0f) return;  // behind the camera
  const glm::vec2 half = 0.5f * label->sizeDelta() * canvas->ScaleFor(*screen);

  // Where its corners meet the pad's top, in the start object's own space (it is not rotated
  // or scaled: the pad lies flat on the field).
  const float top = self.position().y + padCentre_.y + 0.5f * padSize_.y;
  glm::vec2 lo(padCentre_.x - 0.5f * padSize_.x, padCentre_.z - 0.5f * padSize_.z);
  glm::vec2 hi(padCentre_.x + 0.5f * padSize_.x, padCentre_.z + 0.5f * padSize_.z);
  for (const glm::vec2 corner :
       {glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, 1), glm::vec2(1, -1)}) {
    const engine::Ray ray = camera->ScreenPointToRay(glm::vec2(centre) + corner * half, *screen);
    if (!(ray.direction.y < 0.0f)) return;  // a corner above the horizon: keep the box
    const glm::vec3 hit = ray.GetPoint((top - ray.origin.y) / ray.direction.y);
    const glm::vec2 local(hit.x - self.position().x, hit.z - self.position().z);
    lo = glm::min(lo, local);
    hi = glm::max(hi, local);
  }
  const glm::vec3 size(hi.x - lo.x, padSize_.y, hi.y - lo.y);
  const glm::vec3 mid(0.5f * (lo.x + hi.x), padCentre_.y, 0.5f * (lo.y + hi.y));
  const glm::vec3 off = glm::abs(size - area->size()) + glm::abs(mid - area->center());
  if (std::max({off.x, off.y, off.z}) < kResizeSlack) return;
  area->SetSize(size);
  area->SetCenter(mid);
}

}  // namespace vantrel
