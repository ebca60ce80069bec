#include "collect/hole_look.h"

#include "platform/runtime/game_object.h"

namespace vantrel {

namespace {

// The opening's radius over the hole's scale (the outline is a unit circle scaled by 0.575).
constexpr float kOpeningPerScale = 0.575f;
constexpr float kRimLift = 0.012f;  // above the ground, below anything resting on it

}  // namespace

void HoleLook::LateUpdate() {
  const glm::vec3 p = transform().position();
  const float radius = kOpeningPerScale * transform().localScale().x;
  well_->SetPosition({p.x, 0.0f, p.z});
  well_->SetLocalScale({radius, 1.0f, radius});
  rim_->SetPosition({p.x, kRimLift, p.z});
  rim_->SetLocalScale({radius, 1.0f, radius});
}

}  // namespace vantrel
