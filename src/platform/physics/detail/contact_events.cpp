// Trigger enter/exit and collision enter: found by comparing the pairs in touch after each step
// with those after the step before, then delivered to the components of both sides.

#include <algorithm>
#include <functional>
#include <limits>

#include "platform/physics/detail/access.h"
#include "platform/physics/detail/bullet_math.h"
#include "platform/physics/detail/world_impl.h"
#include "platform/runtime/game_object.h"

namespace engine::physics_detail {

namespace {

using Candidate = ContactCandidate;

struct Event {
  enum class Kind { TriggerExit, TriggerEnter, CollisionEnter };
  Kind kind = Kind::TriggerEnter;
  TouchingPair pair;
  Collision forA;  // what a's side receives (the other is b)
  Collision forB;
};

bool ByIds(int a0, int b0, int a1, int b1) {
  return a0 != a1 ? a0 < a1 : b0 < b1;
}

TouchingPair MakePair(const ColliderRecord& a, const ColliderRecord& b) {
  return TouchingPair{
      a.instanceId, b.instanceId, Handle<Collider>(a.collider), Handle<Collider>(b.collider),
      a.serial,     b.serial,     a.isTrigger || b.isTrigger};
}

// Walks a list sorted by ids along with keys that come in ascending order: each look-up starts
// where the last one ended, so a step's look-ups cost one pass over the list.
class SortedWalk {
 public:
  explicit SortedWalk(std::vector<TouchingPair>& pairs) : pairs_(pairs) {}
  TouchingPair* Find(int a, int b) {
    while (at_ < pairs_.size() && ByIds(pairs_[at_].idA, pairs_[at_].idB, a, b)) ++at_;
    if (at_ < pairs_.size() && pairs_[at_].idA == a && pairs_[at_].idB == b) return &pairs_[at_];
    return nullptr;
  }

 private:
  std::vector<TouchingPair>& pairs_;
  std::size_t at_ = 0;
};

// The collider behind a handle, if it is still the same registration.
Collider* Live(const Handle<Collider>& handle, std::uint64_t serial) {
  Collider* c = handle.Get();
  if (!c) return nullptr;
  const ColliderRecord* r = Access::Record(*c);
  return r && r->serial == serial ? c : nullptr;
}

glm::vec3 VelocityOf(const ColliderRecord& c) {
  if (!c.body || !c.body->body) return glm::vec3(0.0f);
  if (c.body->kinematic) return ToGlm(c.body->body->getLinearVelocity());
  return c.body->preStepVelocity;
}

void AddContacts(const btPersistentManifold& m, bool aIsBody0, Collision& forA, Collision& forB) {
  for (int i = 0; i < m.getNumContacts(); ++i) {
    const btManifoldPoint& p = m.getContactPoint(i);
    // Bullet's normal points from body 1 towards body 0.
    const glm::vec3 towardA = ToGlm(aIsBody0 ? p.m_normalWorldOnB : -p.m_normalWorldOnB);
    const glm::vec3 at = ToGlm((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
    forA.contacts.push_back({at, towardA, p.getDistance()});
    forB.contacts.push_back({at, -towardA, p.getDistance()});
  }
}

// Calls fn on the enabled components of active objects that hear about self's contacts.
void DeliverTo(const Collider& self, const std::function<void(Component&)>& fn) {
  std::vector<Handle<Component>> targets;
  auto add = [&](const GameObject& go) {
    for (const auto& component : go.components()) targets.emplace_back(component.get());
  };
  add(self.gameObject());
  const ColliderRecord* r = Access::Record(self);
  if (r && r->body && &r->body->rigidbody->gameObject() != &self.gameObject())
    add(r->body->rigidbody->gameObject());
  for (const Handle<Component>& h : targets) {
    Component* component = h.Get();
    if (component && component->isActiveAndEnabled()) fn(*component);
  }
}

void Deliver(const Event& e) {
  for (int side = 0; side < 2; ++side) {
    Collider* a = Live(e.pair.a, e.pair.serialA);
    Collider* b = Live(e.pair.b, e.pair.serialB);
    if (!a || !b) return;  // an earlier callback took one of them out
    Collider& self = side == 0 ? *a : *b;
    Collider& other = side == 0 ? *b : *a;
    const Collision& collision = side == 0 ? e.forA : e.forB;
    switch (e.kind) {
      case Event::Kind::TriggerExit:
        DeliverTo(self, [&](Component& c) { c.OnTriggerExit(other); });
        break;
      case Event::Kind::TriggerEnter:
        DeliverTo(self, [&](Component& c) { c.OnTriggerEnter(other); });
        break;
      case Event::Kind::CollisionEnter:
        DeliverTo(self, [&](Component& c) { c.OnCollisionEnter(collision); });
        break;
    }
  }
}

}  // namespace

void WorldImpl::CollectAndDeliverContacts() {
  // The lists of the last step are reused: a step in touch with hundreds of pairs allocates
  // nothing.
  std::vector<Candidate>& candidates = candidates_;
  candidates.clear();
  const int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher_->getInternalManifoldPointer()[i];
    const int points = m->getNumContacts();
    if (points == 0) continue;
    const ObjectTag* t0 = TagOf(m->getBody0());
    const ObjectTag* t1 = TagOf(m->getBody1());
    if (!t0 || !t1) continue;
    const btManifoldPoint& first = m->getContactPoint(0);
    ColliderRecord* c0 = ColliderOf(*t0, first.m_index0);
    ColliderRecord* c1 = ColliderOf(*t1, first.m_index1);
    if (!c0 || !c1 || c0 == c1) continue;
    btScalar minDistance = std::numeric_limits<btScalar>::max();
    for (int p = 0; p < points; ++p)
      minDistance = std::min(minDistance, m->getContactPoint(p).getDistance());
    const bool swap = c0->instanceId > c1->instanceId;
    candidates.push_back({swap ? c1 : c0, swap ? c0 : c1, m, !swap, minDistance});
  }
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& x, const Candidate& y) {
    return ByIds(x.a->instanceId, x.b->instanceId, y.a->instanceId, y.b->instanceId);
  });

  std::vector<TouchingPair> next = std::move(spareTouching_);
  next.clear();
  SortedWalk previous(touching_);
  std::vector<Event> enters;
  std::vector<Event> collisions;
  for (std::size_t i = 0; i < candidates.size();) {
    std::size_t end = i;
    btScalar minDistance = std::numeric_limits<btScalar>::max();
    while (end < candidates.size() && candidates[end].a == candidates[i].a &&
           candidates[end].b == candidates[i].b) {
      minDistance = std::min(minDistance, candidates[end].minDistance);
      ++end;
    }
    const ColliderRecord& a = *candidates[i].a;
    const ColliderRecord& b = *candidates[i].b;
    TouchingPair* before = previous.Find(a.instanceId, b.instanceId);
    const bool was = before && before->serialA == a.serial && before->serialB == b.serial;
    // A pair enters on overlap and stays while any contact point is left.
    if (minDistance <= 0 || was) {
      if (was) {
        // The same registrations as last step: their handles move on (the old list keeps the
        // ids, which is all the exits below read of the pairs that stay).
        next.push_back(std::move(*before));
        next.back().trigger = a.isTrigger || b.isTrigger;
      } else {
        next.push_back(MakePair(a, b));
      }
      if (!was) {
        Event e;
        e.pair = next.back();
        if (e.pair.trigger) {
          e.kind = Event::Kind::TriggerEnter;
          enters.push_back(std::move(e));
        } else {
          e.kind = Event::Kind::CollisionEnter;
          e.forA.collider = b.collider;
          e.forB.collider = a.collider;
          e.forA.rigidbody = b.body ? b.body->rigidbody : nullptr;
          e.forB.rigidbody = a.body ? a.body->rigidbody : nullptr;
          e.forA.relativeVelocity = VelocityOf(b) - VelocityOf(a);
          e.forB.relativeVelocity = -e.forA.relativeVelocity;
          for (std::size_t k = i; k < end; ++k)
            AddContacts(*candidates[k].manifold, candidates[k].aIsBody0, e.forA, e.forB);
          collisions.push_back(std::move(e));
        }
      }
    }
    i = end;
  }

  // Pairs gone from the manifolds: sleeping pairs whose contacts were dropped by a shape swap
  // keep touching; the others have left.
  std::vector<Event> exits;
  std::vector<TouchingPair> kept;
  SortedWalk staying(next);
  for (const TouchingPair& pair : touching_) {
    if (staying.Find(pair.idA, pair.idB)) continue;
    Collider* a = Live(pair.a, pair.serialA);
    Collider* b = Live(pair.b, pair.serialB);
    if (!a || !b) continue;  // removed: no exit
    const ColliderRecord& ra = *Access::Record(*a);
    const ColliderRecord& rb = *Access::Record(*b);
    const btCollisionObject* oa = ObjectOf(ra);
    const btCollisionObject* ob = ObjectOf(rb);
    if (oa && ob && !oa->isActive() && !ob->isActive() && CollidersMayTouch(ra, rb)) {
      kept.push_back(pair);
      continue;
    }
    if (pair.trigger) {
      Event e;
      e.kind = Event::Kind::TriggerExit;
      e.pair = pair;
      exits.push_back(std::move(e));
    }
  }
  if (!kept.empty()) {
    next.insert(next.end(), kept.begin(), kept.end());
    std::sort(next.begin(), next.end(), [](const TouchingPair& x, const TouchingPair& y) {
      return ByIds(x.idA, x.idB, y.idA, y.idB);
    });
  }
  spareTouching_ = std::move(touching_);
  touching_ = std::move(next);

  // Callbacks last: whatever they change, the lists above are settled.
  for (const Event& e : exits) Deliver(e);
  for (const Event& e : enters) Deliver(e);
  for (const Event& e : collisions) Deliver(e);
}

}  // namespace engine::physics_detail
