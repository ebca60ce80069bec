// Ray and overlap queries against the current state of the world.

#include <algorithm>
#include <cmath>

#include "platform/physics/detail/access.h"
#include "platform/physics/detail/bullet_math.h"
#include "platform/physics/detail/world_impl.h"

namespace engine::physics_detail {

namespace {

// Answers ray and sphere queries in terms of collider records. Each query first syncs the world
// with the scene, then lets Bullet search with a callback that filters in two stages.
// needsCollision passes an object if at least one of its colliders fits the layer mask and trigger
// rule; addSingleResult then finds the collider actually hit and tests it alone. The second test
// is needed because a body's solid colliders share one object yet may differ in layer.
constexpr float kEndlessRay = 1.0e5f;

struct QueryRules {
  LayerMask mask;
  TriggerQuery triggers;

  bool Accepts(const ColliderRecord& c) const {
    return (mask & LayerBit(c.layer)) && (triggers == TriggerQuery::Collide || !c.isTrigger);
  }
  bool AcceptsAny(const btBroadphaseProxy* proxy) const {
    const ObjectTag* tag = WorldImpl::TagOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
    if (!tag) return false;
    for (const ColliderRecord* c : WorldImpl::CollidersOf(*tag)) {
      if (Accepts(*c)) return true;
    }
    return false;
  }
};

struct NearestHit : btCollisionWorld::RayResultCallback {
  QueryRules rules;
  ColliderRecord* collider = nullptr;
  btVector3 normal{0, 0, 0};

  explicit NearestHit(QueryRules r) : rules(r) {}

  // Replaces Bullet's own group and mask test, so the layer mask and trigger rule decide instead.
  bool needsCollision(btBroadphaseProxy* proxy) const override { return rules.AcceptsAny(proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& hit, bool normalInWorld) override {
    const ObjectTag* tag = WorldImpl::TagOf(hit.m_collisionObject);
    // For a body, Bullet reports which compound child the ray met as a "triangle index".
    const int child = hit.m_localShapeInfo ? hit.m_localShapeInfo->m_triangleIndex : 0;
    ColliderRecord* c = tag ? WorldImpl::ColliderOf(*tag, child) : nullptr;
    // A refused hit returns the old fraction, so the ray goes on to what lies behind it.
    if (!c || !rules.Accepts(*c) || hit.m_hitFraction > m_closestHitFraction)
      return m_closestHitFraction;
    m_closestHitFraction = hit.m_hitFraction;
    m_collisionObject = hit.m_collisionObject;
    collider = c;
    // Bullet gives some normals in the object's space; those are rotated into the world.
    normal = normalInWorld
                 ? hit.m_hitNormalLocal
                 : hit.m_collisionObject->getWorldTransform().getBasis() * hit.m_hitNormalLocal;
    return hit.m_hitFraction;
  }
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
  QueryRules rules;
  const btCollisionObject* probe;
  std::vector<ColliderRecord*> found;

  Overlaps(QueryRules r, const btCollisionObject* p) : rules(r), probe(p) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return rules.AcceptsAny(proxy); }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int,
                           int index0, const btCollisionObjectWrapper* w1, int,
                           int index1) override {
    // Bullet also reports points that are near but still apart; a positive distance is a gap, not
    // an overlap.
    if (point.getDistance() > 0) return 0;
    // The probe can be on either side, and the child index must come from the other one.
    const bool probeFirst = w0->getCollisionObject() == probe;
    const btCollisionObject* other = (probeFirst ? w1 : w0)->getCollisionObject();
    const ObjectTag* tag = WorldImpl::TagOf(other);
    ColliderRecord* c = tag ? WorldImpl::ColliderOf(*tag, probeFirst ? index1 : index0) : nullptr;
    if (c && rules.Accepts(*c)) found.push_back(c);
    return 0;
  }
};

}  // namespace

std::optional<RaycastHit> WorldImpl::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance, LayerMask mask,
                                             TriggerQuery triggers) {
  const float length = glm::length(direction);
  // Written as negated comparisons so that NaN fails too.
  if (!(length > 0.0f) || !std::isfinite(length) || !(maxDistance > 0.0f)) return std::nullopt;
  if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z))
    return std::nullopt;
  SyncFromScene();
  // An infinite maxDistance is allowed and becomes kEndlessRay, which keeps the ray's length
  // finite.
  const float reach = std::min(maxDistance, kEndlessRay);
  const glm::vec3 end = origin + direction / length * reach;
  NearestHit hit(QueryRules{mask, triggers});
  world_->rayTest(ToBt(origin), ToBt(end), hit);
  if (!hit.collider) return std::nullopt;
  RaycastHit out;
  out.collider = hit.collider->collider;
  out.rigidbody = hit.collider->body ? hit.collider->body->rigidbody : nullptr;
  // The fraction runs along the ray: with a reach of 50 and a hit at 0.2 the distance is 10,
  // whatever the length of direction.
  out.distance = hit.m_closestHitFraction * reach;
  out.point = origin + (end - origin) * hit.m_closestHitFraction;
  out.normal = glm::normalize(ToGlm(hit.normal));
  return out;
}

std::vector<Collider*> WorldImpl::OverlapSphere(const glm::vec3& center, float radius,
                                                LayerMask mask, TriggerQuery triggers) {
  if (!(radius > 0.0f) || !std::isfinite(radius)) return {};
  SyncFromScene();
  btSphereShape sphere(radius);
  // The probe lives on the stack and is not added to the world.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  Overlaps overlaps(QueryRules{mask, triggers}, &probe);
  world_->contactTest(&probe, overlaps);
  // One collider can give several contact points. Sorting by id brings its entries together for
  // unique and gives a repeatable order.
  std::sort(overlaps.found.begin(), overlaps.found.end(),
            [](const ColliderRecord* a, const ColliderRecord* b) {
              return a->instanceId < b->instanceId;
            });
  overlaps.found.erase(std::unique(overlaps.found.begin(), overlaps.found.end()),
                       overlaps.found.end());
  std::vector<Collider*> out;
  out.reserve(overlaps.found.size());
  for (const ColliderRecord* c : overlaps.found) out.push_back(c->collider);
  return out;
}

}  // namespace engine::physics_detail
