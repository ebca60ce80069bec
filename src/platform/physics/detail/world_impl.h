#pragma once

// The Bullet side of PhysicsWorld. Only the physics module's own sources include this.

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/physics/aabb.h"
#include "platform/physics/collision.h"
#include "platform/physics/detail/pair_key_set.h"
#include "platform/physics/detail/records.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/handle.h"

namespace engine::physics_detail {

// Broadphase groups. Bodies and triggers only pair where the rules allow contact callbacks or a
// response: nothing pairs static with static or kinematic with static or kinematic, and a static
// trigger pairs only with colliders that have a body.
enum Group : int {
  kDynamicGroup = 1 << 0,
  kStaticGroup = 1 << 1,
  kKinematicGroup = 1 << 2,
  kBodyTriggerGroup = 1 << 4,
  kStaticTriggerGroup = 1 << 6,
  kAllGroups = -1,
};

class WorldImpl;

// Lets a broadphase pair exist only when some collider of one object may touch one of the other.
class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const WorldImpl& world) : world_(&world) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;

 private:
  const WorldImpl* world_;
};

// A pair of colliders in touch at the end of a step; a has the lower instance id.
struct TouchingPair {
  int idA = 0;
  int idB = 0;
  Handle<Collider> a;
  Handle<Collider> b;
  std::uint64_t serialA = 0;
  std::uint64_t serialB = 0;
  bool trigger = false;
};

// A manifold between two colliders after the step; a has the lower instance id.
struct ContactCandidate {
  ColliderRecord* a = nullptr;
  ColliderRecord* b = nullptr;
  const btPersistentManifold* manifold = nullptr;
  bool aIsBody0 = true;
  btScalar minDistance = 0;
};

class WorldImpl {
 public:
  explicit WorldImpl(Runtime& runtime);
  ~WorldImpl();

  // Components come and go.
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Forget(int colliderInstanceId);
  void Register(Rigidbody& rigidbody);
  void Unregister(Rigidbody& rigidbody);
  void ShapeChanged(Collider& collider);
  void TriggerChanged(Collider& collider);
  void KinematicChanged(Rigidbody& rigidbody);
  void BodySettingsChanged(Rigidbody& rigidbody);

  // The step and its parts.
  void Step();
  void Flush();
  void SyncFromScene();
  std::int64_t stepCount() const { return stepCount_; }
  int AwakeBodyCount() const;

  glm::vec3 gravity() const { return gravity_; }
  void SetGravity(const glm::vec3& gravity);

  // Rules for who touches whom.
  void SetLayerCollision(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const { return (layerMasks_[a & 31] >> (b & 31)) & 1u; }
  void IgnoreCollision(const Collider& a, const Collider& b, bool ignore);
  bool IsIgnoring(int idA, int idB) const;
  bool CollidersMayTouch(const ColliderRecord& a, const ColliderRecord& b) const;
  bool ObjectsMayTouch(const ObjectTag& a, const ObjectTag& b) const;

  // Queries.
  std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                    float maxDistance, LayerMask mask, TriggerQuery triggers);
  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                                       TriggerQuery triggers);

  // Body state for Rigidbody.
  static bool IsBuiltDynamic(const BodyRecord* record) {
    return record && record->built && !record->kinematic;
  }
  // Wakes a body; a kinematic one stays awake for the next step, or as long as it keeps moving.
  void WakeBody(BodyRecord& b, bool moved);
  void SleepBody(BodyRecord& b);

  // The colliders behind a collision object, and the one a contact or hit names.
  static std::span<ColliderRecord* const> CollidersOf(const ObjectTag& tag);
  static ColliderRecord* ColliderOf(const ObjectTag& tag, int childIndex);
  static const ObjectTag* TagOf(const btCollisionObject* object) {
    return object ? static_cast<const ObjectTag*>(object->getUserPointer()) : nullptr;
  }

 private:
  // Building (object_building.cpp).
  void BuildBody(BodyRecord& b);
  void BuildCollider(ColliderRecord& c);
  BodyRecord* FindBody(const Collider& collider) const;
  void CreateOwnObject(ColliderRecord& c);
  void RemoveOwnObject(ColliderRecord& c);
  void Detach(ColliderRecord& c);
  void RebuildCompound(BodyRecord& b);
  // Empties the contact points of every pair the object is in; the pairs stay.
  void ClearContactsOf(const btCollisionObject& object);
  // Whether the object's box in the broadphase is the one its shape and pose give now.
  bool SameBox(const btCollisionObject& object) const;
  void ReplaceShape(ColliderRecord& c);
  void UpdateMassProps(BodyRecord& b);
  void ApplyBodySettings(BodyRecord& b);
  void AddBodyToWorld(BodyRecord& b);
  void Queue(ColliderRecord& c);
  void Queue(BodyRecord& b);
  void DestroyBody(BodyRecord& b);

  // Scene sync (scene_sync.cpp).
  void PushBodyPose(BodyRecord& b);
  // Takes in moves of the body's colliders; bodyPose is where the body's transform is now.
  void RefreshAttached(BodyRecord& b, const btTransform& bodyPose);
  void MoveStatic(ColliderRecord& c);
  void ApplyForces();
  void WriteBack();
  void PlaceOwnObject(ColliderRecord& c, const btTransform& pose);
  void AwakeForOneStep(ColliderRecord& c);
  void SleepAwakenedStatics();

  // Pairs (pair_rules.cpp).
  void RefreshPairs(btCollisionObject& object);
  void ResetPair(btCollisionObject& a, btCollisionObject& b);
  void WakeSleepersIn(const Aabb& box);
  // A pair changed: let the next step look at it again, even if both sides sleep.
  void WakeForNewContacts(btCollisionObject& object);
  btCollisionObject* ObjectOf(const ColliderRecord& c) const;

  // Contacts (contact_events.cpp).
  void CollectAndDeliverContacts();

  friend class PairFilter;

  Runtime* runtime_;
  glm::vec3 gravity_ = PhysicsWorld::kDefaultGravity;
  std::int64_t stepCount_ = 0;
  std::uint64_t nextSerial_ = 1;

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  PairFilter pairFilter_{*this};
  std::unique_ptr<btDiscreteDynamicsWorld> world_;

  std::vector<std::unique_ptr<ColliderRecord>> colliders_;
  std::vector<std::unique_ptr<BodyRecord>> bodies_;
  std::vector<ColliderRecord*> pendingColliders_;
  std::vector<BodyRecord*> pendingBodies_;
  std::vector<ColliderRecord*> awakeStatics_;  // own objects awake for one step
  std::vector<BodyRecord*> awakeKinematics_;
  bool compoundsDirty_ = false;

  std::array<std::uint32_t, 32> layerMasks_;
  PairKeySet ignored_;                                                // pair keys
  std::unordered_map<int, std::unordered_set<int>> ignoredPartners_;  // for Forget

  std::vector<TouchingPair> touching_;  // sorted by (idA, idB)
  // Kept between steps so that collecting the contacts allocates nothing.
  std::vector<ContactCandidate> candidates_;
  std::vector<TouchingPair> spareTouching_;
};

}  // namespace engine::physics_detail
