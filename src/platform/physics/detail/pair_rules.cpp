// Who may touch whom: the layer matrix, ignored pairs, and keeping Bullet's pairs in line with
// both when they change.

#include <LinearMath/btAabbUtil2.h>

#include <algorithm>

#include "platform/physics/detail/access.h"
#include "platform/physics/detail/bullet_math.h"
#include "platform/physics/detail/poses.h"
#include "platform/physics/detail/world_impl.h"
#include "platform/runtime/log.h"

namespace engine::physics_detail {

namespace {

// Decides whether two Bullet objects may touch and repairs stored pairs when that answer changes.
// The filter tests collision groups first, then follows the objects' tags to their collider
// records and accepts the pair if at least one collider of each may touch the other. Bullet asks
// the filter when a pair is added, so a changed rule takes effect only after pairs are dropped and
// added again. ignored_ and ignoredPartners_ hold the same ignored pairs, by key and by collider,
// and must change together.
constexpr float kWakeMargin = 0.1f;

// Order does not matter: (7, 3) and (3, 7) both give 3 in the upper half and 7 in the lower. Going
// through uint32_t stops a negative id from spilling sign bits into the other half.
std::uint64_t PairKey(int a, int b) {
  if (a > b) std::swap(a, b);
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) |
         static_cast<std::uint32_t>(b);
}

// Collects the broadphase proxies whose boxes overlap a box.
struct ProxiesInBox : btBroadphaseAabbCallback {
  std::vector<btBroadphaseProxy*> found;
  bool process(const btBroadphaseProxy* proxy) override {
    found.push_back(const_cast<btBroadphaseProxy*>(proxy));
    return true;
  }
};

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
      !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
    return false;
  const ObjectTag* a = WorldImpl::TagOf(static_cast<btCollisionObject*>(p0->m_clientObject));
  const ObjectTag* b = WorldImpl::TagOf(static_cast<btCollisionObject*>(p1->m_clientObject));
  // An object without a tag is judged by its groups alone.
  if (!a || !b) return true;
  return world_->ObjectsMayTouch(*a, *b);
}

bool WorldImpl::CollidersMayTouch(const ColliderRecord& a, const ColliderRecord& b) const {
  if (a.body && a.body == b.body) return false;  // parts of one body never collide
  if (!LayersCollide(a.layer, b.layer)) return false;
  return !IsIgnoring(a.instanceId, b.instanceId);
}

// One permitted pair of colliders is enough, so true does not mean that each part may touch each
// other part. An object with no colliders touches nothing.
bool WorldImpl::ObjectsMayTouch(const ObjectTag& a, const ObjectTag& b) const {
  if (a.body && a.body == b.body) return false;
  for (const ColliderRecord* ca : CollidersOf(a)) {
    for (const ColliderRecord* cb : CollidersOf(b)) {
      if (CollidersMayTouch(*ca, *cb)) return true;
    }
  }
  return false;
}

bool WorldImpl::IsIgnoring(int idA, int idB) const {
  return ignored_.Contains(PairKey(idA, idB));
}

void WorldImpl::SetLayerCollision(int a, int b, bool collide) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    log::Error("layer collision {}-{}: layers are 0..31; nothing changed", a, b);
    return;
  }
  // The two masks mirror each other, so comparing one row shows whether anything changed.
  // Separating 2 and 5 clears bit 5 of row 2 and bit 2 of row 5.
  const std::uint32_t before = layerMasks_[a];
  if (collide) {
    layerMasks_[a] |= 1u << b;
    layerMasks_[b] |= 1u << a;
  } else {
    layerMasks_[a] &= ~(1u << b);
    layerMasks_[b] &= ~(1u << a);
  }
  if (layerMasks_[a] == before) return;
  for (auto& body : bodies_) {
    if (body->body && body->body->getBroadphaseHandle()) RefreshPairs(*body->body);
  }
  for (auto& c : colliders_) {
    if (c->object) RefreshPairs(*c->object);
  }
}

void WorldImpl::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
  const int ia = a.GetInstanceID();
  const int ib = b.GetInstanceID();
  if (ia == ib) return;
  const std::uint64_t key = PairKey(ia, ib);
  if (ignore) {
    if (!ignored_.Insert(key)) return;
    ignoredPartners_[ia].insert(ib);
    ignoredPartners_[ib].insert(ia);
  } else {
    if (!ignored_.Erase(key)) return;
    for (auto [x, y] : {std::pair{ia, ib}, std::pair{ib, ia}}) {
      auto it = ignoredPartners_.find(x);
      if (it == ignoredPartners_.end()) continue;
      it->second.erase(y);
      if (it->second.empty()) ignoredPartners_.erase(it);
    }
  }
  const ColliderRecord* ra = Access::Record(a);
  const ColliderRecord* rb = Access::Record(b);
  // The rule is stored by instance id, so it also holds for a collider built later; only built
  // ones have pairs to reset.
  if (!ra || !rb || !ra->built || !rb->built) return;
  btCollisionObject* oa = ObjectOf(*ra);
  btCollisionObject* ob = ObjectOf(*rb);
  if (oa && ob && oa != ob) ResetPair(*oa, *ob);
}

// Removes a collider's ignore rules from both tables without touching Bullet's pairs. If 4 ignores
// 7 and 9, both keys go and 4 leaves the partner sets of 7 and 9.
void WorldImpl::Forget(int colliderInstanceId) {
  auto it = ignoredPartners_.find(colliderInstanceId);
  if (it == ignoredPartners_.end()) return;
  for (int partner : it->second) {
    ignored_.Erase(PairKey(colliderInstanceId, partner));
    auto jt = ignoredPartners_.find(partner);
    if (jt == ignoredPartners_.end()) continue;
    jt->second.erase(colliderInstanceId);
    if (jt->second.empty()) ignoredPartners_.erase(jt);
  }
  ignoredPartners_.erase(colliderInstanceId);
}

// A solid collider on a body answers with the body's shared object, so two colliders can give the
// same pointer. Null means unbuilt, empty or without a Bullet body.
btCollisionObject* WorldImpl::ObjectOf(const ColliderRecord& c) const {
  if (!c.built) return nullptr;
  if (!c.isChildOfBody()) return c.object.get();
  if (!c.shape.shape || !c.body->body) return nullptr;
  return c.body->body.get();
}

void WorldImpl::ResetPair(btCollisionObject& a, btCollisionObject& b) {
  btBroadphaseProxy* pa = a.getBroadphaseHandle();
  btBroadphaseProxy* pb = b.getBroadphaseHandle();
  if (!pa || !pb) return;
  btOverlappingPairCache* cache = broadphase_->getOverlappingPairCache();
  // Dropping the pair drops every contact between the two; re-adding it asks the filter again.
  if (cache->findPair(pa, pb)) cache->removeOverlappingPair(pa, pb, dispatcher_.get());
  if (TestAabbAgainstAabb2(pa->m_aabbMin, pa->m_aabbMax, pb->m_aabbMin, pb->m_aabbMax))
    cache->addOverlappingPair(pa, pb);
  WakeForNewContacts(a);
  WakeForNewContacts(b);
}

void WorldImpl::RefreshPairs(btCollisionObject& object) {
  btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  if (!proxy) return;
  btOverlappingPairCache* cache = broadphase_->getOverlappingPairCache();
  // Partners are copied first, since removing a pair reorders the array being walked.
  std::vector<btBroadphaseProxy*> partners;
  btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    if (pairs[i].m_pProxy0 == proxy) partners.push_back(pairs[i].m_pProxy1);
    if (pairs[i].m_pProxy1 == proxy) partners.push_back(pairs[i].m_pProxy0);
  }
  for (btBroadphaseProxy* other : partners)
    cache->removeOverlappingPair(proxy, other, dispatcher_.get());
  ProxiesInBox near;
  broadphase_->aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, near);
  for (btBroadphaseProxy* other : near.found) {
    if (other != proxy) cache->addOverlappingPair(proxy, other);
  }
  WakeForNewContacts(object);
  // Former partners wake too, as one may have been resting on this object.
  for (btBroadphaseProxy* other : partners)
    WakeForNewContacts(*static_cast<btCollisionObject*>(other->m_clientObject));
}

void WorldImpl::WakeForNewContacts(btCollisionObject& object) {
  const ObjectTag* tag = TagOf(&object);
  if (!tag) return;
  if (tag->kind == ObjectTag::Kind::Body) {
    WakeBody(*tag->body, false);
  } else if (tag->collider->isTrigger) {
    AwakeForOneStep(*tag->collider);
  }
}

void WorldImpl::WakeSleepersIn(const Aabb& box) {
  ProxiesInBox near;
  // Resting bodies can sit a little apart: with this margin a body starting at y 1.05 is still
  // found above a box ending at 1.0.
  const glm::vec3 margin(kWakeMargin);
  broadphase_->aabbTest(ToBt(box.min - margin), ToBt(box.max + margin), near);
  for (btBroadphaseProxy* proxy : near.found) {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    // Bodies already active are skipped, so their sleep timer runs on; static and kinematic
    // objects are not woken here.
    if (!object->isStaticOrKinematicObject() && !object->isActive()) object->activate(true);
  }
}

}  // namespace engine::physics_detail
