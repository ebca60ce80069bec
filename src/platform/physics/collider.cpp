/*
 * Ties colliders to the physics world and computes their bounds from shape and transform. record_
 * is the link: OnEnable asks the world to register the collider, and later changes are reported
 * only while record_ is set. bounds() does not use the record, so it also works for a collider
 * outside any world.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/physics/collision.h"
#include "platform/physics/detail/world_impl.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/runtime/game_object.h"

namespace engine {

namespace {

// Boxes the points after transforming them, so rotation is accounted for. With a count of 0 it
// returns a default Aabb, which is why bounds() checks for empty point lists first.
Aabb BoxAround(const glm::mat4& m, const glm::vec3* points, std::size_t count) {
  Aabb box;
  for (std::size_t i = 0; i < count; ++i) {
    const glm::vec3 p = glm::vec3(m * glm::vec4(points[i], 1.0f));
    box.min = i == 0 ? p : glm::min(box.min, p);
    box.max = i == 0 ? p : glm::max(box.max, p);
  }
  return box;
}

float MaxOf(const glm::vec3& v) {
  return std::max({v.x, v.y, v.z});
}

}  // namespace

GameObject& Collision::gameObject() const {
  return collider->gameObject();
}

Collider::~Collider() {
  // The world's record points at this collider, so it must not outlive it.
  if (record_) record_->world->Unregister(*this);
}

void Collider::SetTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  // Set before the world is told, so that isTrigger() already gives the new value during the call.
  isTrigger_ = trigger;
  if (record_) record_->world->TriggerChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  // Once built, the record alone decides, and no body there means static. Before that, the parents
  // are searched for the nearest enabled body.
  if (record_ && record_->built) return record_->body ? record_->body->rigidbody : nullptr;
  for (const GameObject* go = &gameObject(); go; go = go->parent()) {
    for (Rigidbody* rb : go->GetComponents<Rigidbody>()) {
      if (rb->isActiveAndEnabled()) return rb;
    }
  }
  return nullptr;
}

bool Collider::isInWorld() const {
  return record_ && record_->built && record_->shape.shape;
}

Aabb Collider::bounds() const {
  const ColliderShape s = shape();
  const Transform& t = transform();
  const glm::mat4 m = t.localToWorldMatrix();
  const glm::vec3 scale = glm::abs(t.lossyScale());
  switch (s.kind) {
    case ColliderShape::Kind::Sphere: {
      const glm::vec3 c = t.TransformPoint(s.center);
      // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale
      // (1, 3, 2) gives 1.5.
      const glm::vec3 r(std::max(s.radius, 0.0f) * MaxOf(scale));
      return {c - r, c + r};
    }
    case ColliderShape::Kind::Box: {
      const glm::vec3 h = glm::abs(s.size) * 0.5f;
      glm::vec3 corners[8];
      // The three low bits of i pick the signs: i = 5 gives +x, -y, +z.
      for (int i = 0; i < 8; ++i)
        corners[i] =
            s.center + glm::vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
      return BoxAround(m, corners, 8);
    }
    case ColliderShape::Kind::Capsule: {
      const int axis = std::clamp(s.direction, 0, 2);
      float across = 0.0f;
      for (int i = 0; i < 3; ++i) {
        if (i != axis) across = std::max(across, scale[i]);
      }
      const float radius = std::max(s.radius, 0.0f) * across;
      // Half the length between the two cap centres: height 2 and radius 0.5 at scale 1 give 0.5.
      // A capsule no longer than its diameter gets 0 and becomes a sphere.
      const float half = std::max(s.height * scale[axis] * 0.5f - radius, 0.0f);
      glm::vec3 along(0.0f);
      // m applies the scale again, so the world length is divided by it first; a zero scale would
      // divide by zero.
      along[axis] = scale[axis] > 0.0f ? half / scale[axis] : 0.0f;
      const glm::vec3 ends[2] = {s.center - along, s.center + along};
      Aabb box = BoxAround(m, ends, 2);
      // The radius is already in world units, so it is added after the transform.
      box.min -= glm::vec3(radius);
      box.max += glm::vec3(radius);
      return box;
    }
    case ColliderShape::Kind::ConvexHull:
      if (s.points && !s.points->empty()) return BoxAround(m, s.points->data(), s.points->size());
      break;
    case ColliderShape::Kind::Mesh:
      if (s.mesh && !s.mesh->positions.empty())
        return BoxAround(m, s.mesh->positions.data(), s.mesh->positions.size());
      break;
  }
  // A hull or mesh without points gets a box of zero size at the object's position.
  const glm::vec3 p = t.position();
  return {p, p};
}

void Collider::ShapeChanged() {
  if (record_) record_->world->ShapeChanged(*this);
}

void Collider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Of(runtime())) world->impl().Register(*this);
}

void Collider::OnDisable() {
  if (record_) record_->world->Unregister(*this);
}

void Collider::OnDestroy() {
  // Goes by instance id, so it does not depend on record_ still being set.
  if (PhysicsWorld* world = PhysicsWorld::Of(runtime())) world->impl().Forget(GetInstanceID());
}

}  // namespace engine
