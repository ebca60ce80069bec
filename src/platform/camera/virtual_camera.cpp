#include "platform/camera/virtual_camera.h"

#include "platform/camera/damping.h"
#include "platform/runtime/game_object.h"

namespace engine {

namespace {
std::int64_t g_activations = 0;
}

void VirtualCamera::OnEnable() {
  activation_ = ++g_activations;
}

void VirtualCamera::UpdateState(float dt) {
  Transform& t = transform();
  if (const Transform* target = follow_.Get()) {
    const glm::vec3 desired = target->position() + followOffset_;
    t.SetPosition(hasState_ ? Damp(t.position(), desired, damping_, dt) : desired);
  }
  if (const Transform* aim = lookAt_.Get()) {
    const glm::vec3 to = aim->position() - t.position();
    if (glm::length(to) > 1e-5f) t.LookAt(aim->position());
  }
  hasState_ = true;
}

}  // namespace engine
