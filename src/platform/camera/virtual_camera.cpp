/*
 * Places a rig in two steps: position from the follow target, then rotation from the look-at
 * target, which needs the new position. hasState_ makes the first update jump instead of glide.
 */
#include "platform/camera/virtual_camera.h"

#include <algorithm>

#include "platform/camera/damping.h"
#include "platform/runtime/game_object.h"

namespace engine {

namespace {
std::int64_t g_activations = 0;
}

void VirtualCamera::OnEnable() {
  activation_ = ++g_activations;
}

void VirtualCamera::SetFollowArea(const glm::vec2& min, const glm::vec2& max) {
  hasArea_ = true;
  areaMin_ = min;
  areaMax_ = max;
}

glm::vec3 VirtualCamera::FollowedPoint() const {
  const Transform* target = follow_.Get();
  if (!target) return glm::vec3(0.0f);
  glm::vec3 p = target->position();
  if (!hasArea_) return p;
  auto keep = [](float v, float lo, float hi) {
    // std::clamp is undefined when lo is above hi, so that case takes the middle: 4 and 2 give 3.
    return lo > hi ? 0.5f * (lo + hi) : std::clamp(v, lo, hi);
  };
  p.x = keep(p.x, areaMin_.x, areaMax_.x);
  p.z = keep(p.z, areaMin_.y, areaMax_.y);
  return p;
}

void VirtualCamera::UpdateState(float dt) {
  Transform& t = transform();
  if (follow_.Get()) {
    const glm::vec3 desired = FollowedPoint() + followOffset_;
    t.SetPosition(hasState_ ? Damp(t.position(), desired, damping_, dt) : desired);
  }
  if (const Transform* aim = lookAt_.Get()) {
    const glm::vec3 to = aim->position() - t.position();
    // Too close to the target there is no usable direction, so the rotation stays.
    if (glm::length(to) > 1e-5f) t.LookAt(aim->position());
  }
  hasState_ = true;
}

}  // namespace engine
