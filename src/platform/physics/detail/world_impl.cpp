/*
 * Keeps one record per registered collider and rigidbody and turns those records into objects of a
 * Bullet world. Registering a component only queues its record; Flush builds what is queued, then
 * rebuilds the compounds marked dirty. Step runs one fixed step around Bullet's simulation and
 * ends with the contact callbacks. Components and records point at each other, so a record's
 * removal also clears the component's pointer and any place in the pending lists.
 */
#include "platform/physics/detail/world_impl.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>

#include "platform/physics/detail/access.h"
#include "platform/physics/detail/bullet_math.h"
#include "platform/physics/detail/poses.h"
#include "platform/physics/detail/trigger_overlap.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/time.h"

namespace engine::physics_detail {

namespace {

// Decides, inside Bullet's compound collision, whether two colliders' shapes may touch: a body's
// colliders are children of one compound, so per-collider layers and ignores are applied here.
bool ChildShapesMayTouch(const btCollisionShape* s0, const btCollisionShape* s1) {
  const auto* a = static_cast<const ColliderRecord*>(s0->getUserPointer());
  const auto* b = static_cast<const ColliderRecord*>(s1->getUserPointer());
  // Shapes without a record, or from two different worlds, are left to collide, since no single
  // world's rules cover them.
  if (!a || !b || a->world != b->world) return true;
  return a->world->CollidersMayTouch(*a, *b);
}

template <class T>
void SwapRemove(std::vector<std::unique_ptr<T>>& records, T& record) {
  // Fills the gap with the last record, so order is not kept: removing index 1 of 4 moves record 3
  // to index 1. pop_back destroys the removed record, so the caller's reference is dead
  // afterwards.
  const std::size_t i = record.index;
  if (i + 1 != records.size()) {
    std::swap(records[i], records.back());
    records[i]->index = i;
  }
  records.pop_back();
}

}  // namespace

WorldImpl::WorldImpl(Runtime& runtime) : runtime_(&runtime) {
  layerMasks_.fill(0xFFFFFFFFu);
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<WorldDispatcher>(config_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  // The world borrows these raw pointers. The members are declared so that world_ is destroyed
  // before the parts it uses.
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                     solver_.get(), config_.get());
  world_->setGravity(ToBt(gravity_));
  // Sleeping and static objects keep their boxes; whoever moves one updates it.
  world_->setForceUpdateAllAabbs(false);
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter_);
  // Both callbacks are Bullet globals shared by every world in the process, so the function finds
  // its world through the collider records.
  gCompoundChildShapePairCallback = &ChildShapesMayTouch;
  gCompoundCompoundChildShapePairCallback = &ChildShapesMayTouch;
}

WorldImpl::~WorldImpl() {
  // With its record pointer cleared, a component that unregisters later returns early. Objects
  // leave the Bullet world before their records are freed, as the world keeps plain pointers to
  // them.
  for (auto& c : colliders_) {
    Access::Record(*c->collider) = nullptr;
    if (c->object) world_->removeCollisionObject(c->object.get());
  }
  for (auto& b : bodies_) {
    Access::Record(*b->rigidbody) = nullptr;
    if (b->body) world_->removeRigidBody(b->body.get());
  }
  bodies_.clear();
  colliders_.clear();
}

void WorldImpl::Register(Collider& collider) {
  // A second registration changes nothing, so a component has at most one record.
  if (Access::Record(collider)) return;
  auto record = std::make_unique<ColliderRecord>();
  record->world = this;
  record->collider = &collider;
  record->owner = &collider.gameObject();
  record->transform = &collider.transform();
  record->instanceId = collider.GetInstanceID();
  record->serial = nextSerial_++;
  record->index = colliders_.size();
  // The component and the pending list hold the raw address; it survives the move into colliders_,
  // because only the owning pointer moves.
  Access::Record(collider) = record.get();
  Queue(*record);
  colliders_.push_back(std::move(record));
}

void WorldImpl::Unregister(Collider& collider) {
  ColliderRecord* c = Access::Record(collider);
  if (!c) return;
  // A queued record must leave the list before it is freed, or the next Flush would follow a dead
  // pointer.
  if (c->pending) std::erase(pendingColliders_, c);
  if (c->built) Detach(*c);
  Access::Record(collider) = nullptr;
  SwapRemove(colliders_, *c);
}

void WorldImpl::Register(Rigidbody& rigidbody) {
  if (Access::Record(rigidbody)) return;
  auto record = std::make_unique<BodyRecord>();
  record->world = this;
  record->rigidbody = &rigidbody;
  record->transform = &rigidbody.transform();
  record->serial = nextSerial_++;
  record->index = bodies_.size();
  Access::Record(rigidbody) = record.get();
  Queue(*record);
  bodies_.push_back(std::move(record));
}

void WorldImpl::Unregister(Rigidbody& rigidbody) {
  BodyRecord* b = Access::Record(rigidbody);
  if (!b) return;
  if (b->pending) std::erase(pendingBodies_, b);
  if (b->built) {
    // A copy, so that the loop below does not depend on what DestroyBody leaves in the body's
    // lists.
    std::vector<ColliderRecord*> attached = b->solids;
    attached.insert(attached.end(), b->triggers.begin(), b->triggers.end());
    DestroyBody(*b);
    // Its colliders fall back to a body further up, or become static, at the next flush.
    for (ColliderRecord* c : attached) {
      RemoveOwnObject(*c);
      c->body = nullptr;
      c->shape = ShapeRecord{};
      c->built = false;
      Queue(*c);
    }
  }
  Access::Record(rigidbody) = nullptr;
  SwapRemove(bodies_, *b);
}

void WorldImpl::Queue(ColliderRecord& c) {
  // The flag keeps a record in the list at most once, however many changes queue it before the
  // next flush.
  if (c.pending) return;
  c.pending = true;
  pendingColliders_.push_back(&c);
}

void WorldImpl::Queue(BodyRecord& b) {
  if (b.pending) return;
  b.pending = true;
  pendingBodies_.push_back(&b);
}

void WorldImpl::Flush() {
  // Bodies first, so that colliders find the body they belong to.
  while (!pendingBodies_.empty() || !pendingColliders_.empty()) {
    // The list is swapped out before the builds run, so a record queued during a build lands in a
    // fresh list and the outer loop picks it up.
    std::vector<BodyRecord*> bodies;
    bodies.swap(pendingBodies_);
    for (BodyRecord* b : bodies) {
      // Cleared before the build, so that the build itself can queue the record again.
      b->pending = false;
      BuildBody(*b);
    }
    std::vector<ColliderRecord*> colliders;
    colliders.swap(pendingColliders_);
    for (ColliderRecord* c : colliders) {
      c->pending = false;
      BuildCollider(*c);
    }
  }
  // Runs after all the builds, so a body whose compound was marked by several colliders is rebuilt
  // once here.
  if (compoundsDirty_) {
    compoundsDirty_ = false;
    for (auto& b : bodies_) {
      if (b->compoundDirty) RebuildCompound(*b);
    }
  }
}

void WorldImpl::ShapeChanged(Collider& collider) {
  ColliderRecord* c = Access::Record(collider);
  // A collider that is not built has no shape in the simulation to replace.
  if (c && c->built) ReplaceShape(*c);
}

void WorldImpl::TriggerChanged(Collider& collider) {
  ColliderRecord* c = Access::Record(collider);
  if (!c || !c->built) return;
  // The collider is detached now but joins in its new role only when the next Flush builds it.
  Detach(*c);
  Queue(*c);
}

// Bullet fixes an object's filter group when it is added, so the body is removed, changed and
// added again. The velocities are read first, while the record still tells the old mode; a body
// that was dynamic starts again from zero.
void WorldImpl::KinematicChanged(Rigidbody& rigidbody) {
  BodyRecord* b = Access::Record(rigidbody);
  if (!b || !b->built) return;
  btRigidBody& body = *b->body;
  // A kinematic body that turns dynamic keeps the velocity it was moving with.
  const btVector3 velocity = b->kinematic ? body.getLinearVelocity() : btVector3(0, 0, 0);
  const btVector3 spin = b->kinematic ? body.getAngularVelocity() : btVector3(0, 0, 0);
  world_->removeRigidBody(&body);
  if (b->inAwakeList) {
    std::erase(awakeKinematics_, b);
    b->inAwakeList = false;
  }
  b->kinematic = rigidbody.isKinematic();
  ApplyBodySettings(*b);
  body.setLinearVelocity(velocity);
  body.setAngularVelocity(spin);
  // Bullet works out a kinematic body's velocity from the gap between this transform and its pose;
  // closing the gap keeps the switch from counting as movement.
  body.setInterpolationWorldTransform(body.getWorldTransform());
  AddBodyToWorld(*b);
}

void WorldImpl::BodySettingsChanged(Rigidbody& rigidbody) {
  BodyRecord* b = Access::Record(rigidbody);
  if (!b || !b->built) return;
  ApplyBodySettings(*b);
  WakeBody(*b, false);
}

void WorldImpl::Step() {
  SyncFromScene();
  ApplyForces();
  // With 0 substeps Bullet advances once by exactly the time given, instead of saving up time and
  // interpolating.
  world_->stepSimulation(Time::kFixedDeltaTime, 0, Time::kFixedDeltaTime);
  SleepAwakenedStatics();
  WriteBack();
  // Counted before the callbacks, so they read the number of the step that has just finished.
  ++stepCount_;
  CollectAndDeliverContacts();
}

int WorldImpl::AwakeBodyCount() const {
  int awake = 0;
  for (const auto& b : bodies_) {
    if (b->body && b->body->isActive()) ++awake;
  }
  return awake;
}

void WorldImpl::SetGravity(const glm::vec3& gravity) {
  gravity_ = gravity;
  world_->setGravity(ToBt(gravity));
  // Bullet passes new gravity only to awake bodies; sleeping ones need it too.
  for (auto& b : bodies_) {
    if (IsBuiltDynamic(b.get()) && b->rigidbody->useGravity()) b->body->setGravity(ToBt(gravity));
  }
}

// Returns a view, not a copy: for a body it looks into the record's child list, otherwise at the
// tag's own pointer. It holds only while the tag lives and that list is unchanged.
std::span<ColliderRecord* const> WorldImpl::CollidersOf(const ObjectTag& tag) {
  if (tag.kind == ObjectTag::Kind::Body) return tag.body->children;
  return {&tag.collider, 1};
}

ColliderRecord* WorldImpl::ColliderOf(const ObjectTag& tag, int childIndex) {
  if (tag.kind != ObjectTag::Kind::Body) return tag.collider;
  const auto& children = tag.body->children;
  // A triangle-mesh child reports triangle numbers instead of its child index.
  if (children.size() == 1) return children.front();
  // Callers must expect null: with 3 children, index 2 names the last, while -1 and 3 name none. A
  // body without children always ends here.
  if (childIndex < 0 || childIndex >= static_cast<int>(children.size())) return nullptr;
  return children[static_cast<std::size_t>(childIndex)];
}

}  // namespace engine::physics_detail
