#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/physics/aabb.h"
#include "platform/runtime/component.h"
#include "platform/runtime/mesh_data.h"

namespace engine {

class Rigidbody;
namespace physics_detail {
struct ColliderRecord;
struct Access;
}  // namespace physics_detail

// What a collider is made of, in its own local space before its transform's scale. The physics
// world builds its collision shape from this.
struct ColliderShape {
  enum class Kind { Sphere, Box, Capsule, ConvexHull, Mesh };
  Kind kind = Kind::Sphere;
  glm::vec3 center{0.0f};                          // sphere, box, capsule
  float radius = 0.5f;                             // sphere, capsule
  glm::vec3 size{1.0f};                            // box
  float height = 2.0f;                             // capsule, end to end along its axis
  int direction = 1;                               // capsule axis: 0 x, 1 y, 2 z
  const std::vector<glm::vec3>* points = nullptr;  // convex hull
  const MeshData* mesh = nullptr;                  // mesh
};

// Base of every collider. A collider takes part in the physics world while it is enabled on an
// active object and a PhysicsWorld service exists. It belongs to the nearest enabled Rigidbody on
// its object or above it; without one it is static. Its size follows its transform's lossy scale.
//
// Contact callbacks (OnTriggerEnter/Exit, OnCollisionEnter) go, after each physics step, to the
// enabled components of active objects: those on the collider's object and, when it differs, those
// on its rigidbody's object. A collider that is disabled or destroyed while touching something
// leaves silently (no exit); enabled again, it enters again.
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);

  // The body this collider moves with (nullptr: static).
  Rigidbody* attachedRigidbody() const;
  // The world-space box around the collider as it stands now.
  Aabb bounds() const;
  // True while the collider is part of a physics world's simulation.
  bool isInWorld() const;

  virtual ColliderShape shape() const = 0;

 protected:
  // Tells the world that shape() now gives something else.
  void ShapeChanged();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend struct physics_detail::Access;
  physics_detail::ColliderRecord* record_ = nullptr;
  bool isTrigger_ = false;
};

}  // namespace engine
