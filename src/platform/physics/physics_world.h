#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/runtime/runtime.h"

namespace engine {

class Collider;
class Rigidbody;
namespace physics_detail {
class WorldImpl;
}

// A set of the 32 layers, one bit per layer.
using LayerMask = std::uint32_t;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
constexpr LayerMask LayerBit(int layer) {
  return layer >= 0 && layer < 32 ? (1u << layer) : 0u;
}

// Whether a query sees trigger volumes.
enum class TriggerQuery { Collide, Ignore };

struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's body, if any
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};

// The physics simulation of one runtime. Constructing it registers it as the runtime's
// PhysicsWorld service and hooks it into every fixed step, which it advances by exactly
// Time::kFixedDeltaTime; colliders and rigidbodies find it through the service. It must not
// outlive its runtime.
//
// After each step, contact callbacks run in this order: trigger exits, trigger enters, collision
// enters, each sorted by the instance ids of the two colliders (lower first, and the lower one's
// side first). Callbacks may add, remove, enable, disable or destroy anything; what they change
// takes effect at once or at the next step, never in the middle of one.
class PhysicsWorld {
 public:
  static constexpr glm::vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};

  explicit PhysicsWorld(Runtime& runtime);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld* Of(const Runtime& runtime) { return runtime.GetService<PhysicsWorld>(); }

  glm::vec3 gravity() const;
  void SetGravity(const glm::vec3& gravity);

  // Layer collision matrix (all pairs collide at first). Applies to triggers as well.
  void SetLayerCollision(int layerA, int layerB, bool collide);
  bool GetLayerCollision(int layerA, int layerB) const;

  // Stops (or resumes) contacts between two colliders, triggers included. Holds until one of them
  // is destroyed.
  void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
  bool IsIgnoringCollision(const Collider& a, const Collider& b) const;

  // The nearest collider the ray hits within maxDistance; direction need not be unit length.
  std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                    float maxDistance = std::numeric_limits<float>::infinity(),
                                    LayerMask layerMask = kAllLayers,
                                    TriggerQuery triggers = TriggerQuery::Collide);
  // The colliders that overlap a ball, sorted by instance id.
  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                       LayerMask layerMask = kAllLayers,
                                       TriggerQuery triggers = TriggerQuery::Collide);

  // One simulation step of Time::kFixedDeltaTime with its callbacks (the fixed-step hook calls
  // it; tests and tools may call it directly).
  void Step();
  // Brings newly enabled colliders and bodies and moved transforms into the simulation now
  // (queries and steps do it themselves).
  void SyncTransforms();

  std::int64_t stepCount() const;
  // Dynamic and kinematic bodies currently awake.
  int awakeBodyCount() const;

 private:
  friend class Collider;
  friend class Rigidbody;
  physics_detail::WorldImpl& impl() { return *impl_; }

  Runtime* runtime_;
  std::unique_ptr<physics_detail::WorldImpl> impl_;
  FrameHook hook_;  // last: leaves the frame before the world goes
};

}  // namespace engine
