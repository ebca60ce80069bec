#include "collect/hole_intake.h"

#include <algorithm>

#include "collect/collider_fit.h"
#include "collect/hole_controller.h"
#include "collect/hole_opening.h"
#include "platform/physics/rigidbody.h"
#include "platform/runtime/game_object.h"

namespace vantrel {

HoleIntake::HoleIntake(HoleController& controller, Tuning tuning)
    : controller_(&controller), tuning_(tuning) {}

void HoleIntake::OnTriggerEnter(engine::Collider& other) {
  if (other.isTrigger() || !other.attachedRigidbody()) return;
  for (const Inside& in : inside_) {
    if (in.collider.Get() == &other) return;
  }
  inside_.push_back({engine::Handle<engine::Collider>(&other)});
}

void HoleIntake::OnTriggerExit(engine::Collider& other) {
  std::erase_if(inside_,
                [&other](const Inside& in) { return !in.collider || in.collider.Get() == &other; });
}

void HoleIntake::FixedUpdate() {
  if (inside_.empty()) return;
  const float scale = transform().localScale().x;
  const float radius = 0.5f * kOpeningDiameterPerHoleScale * scale;
  const glm::vec3 centre = transform().position();
  std::erase_if(inside_, [&](Inside& in) { return !Carry(in, centre, radius, scale); });
}

bool HoleIntake::Carry(Inside& in, const glm::vec3& centre, float radius, float scale) {
  const engine::Collider* found = in.collider.Get();
  if (!found) return false;  // destroyed since it came in
  const engine::Collider& collider = *found;
  engine::Rigidbody* body = collider.attachedRigidbody();
  if (!body) return false;
  if (body->isKinematic()) return true;  // resting: the fall zone has not released it yet
  const engine::Aabb box = collider.bounds();
  // Once it is all below the ground nothing can catch it any more.
  if (box.max.y < 0.0f) return false;
  const glm::vec2 middle =
      0.5f * (glm::vec2(box.min.x, box.min.z) + glm::vec2(box.max.x, box.max.z));
  const glm::vec2 gap = glm::vec2(centre.x, centre.z) - middle;
  if (glm::length(gap) > radius) return true;             // on the ground beside the opening
  if (HoleScaleToSwallow(collider) > scale) return true;  // too big: it rests on the rim
  // A long object drawn to the very middle would lie across the opening on both ends of the rim;
  // drawn a little off along its length, one end hangs over the opening and it tips in end first.
  const FootprintLength longAxis = LongAxisOf(collider);
  const float offset = std::max(0.0f, longAxis.half - tuning_.longReach * radius);
  const glm::vec2 side = glm::dot(-gap, longAxis.axis) < 0.0f ? -longAxis.axis : longAxis.axis;
  const glm::vec2 to = gap + side * offset;
  const glm::vec3 v = body->velocity();
  const glm::vec3 hole = controller_->velocity();
  body->SetVelocity({hole.x + to.x * tuning_.drawIn, v.y, hole.z + to.y * tuning_.drawIn});
  return true;
}

}  // namespace vantrel
