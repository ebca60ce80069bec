#pragma once

// What the world keeps for each collider and body it simulates.

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace engine::physics_detail {

class WorldImpl;
struct ColliderRecord;
struct BodyRecord;

// The user pointer of every Bullet collision object: which record it belongs to.
struct ObjectTag {
  enum class Kind { Body, Static, BodyTrigger };
  Kind kind = Kind::Static;
  BodyRecord* body = nullptr;          // Body, BodyTrigger
  ColliderRecord* collider = nullptr;  // Static, BodyTrigger
};

// A collider's Bullet shape with the vertex data a triangle mesh points into. The shape is
// declared last so that it goes first.
struct ShapeRecord {
  std::vector<btScalar> vertices;  // baked with the collider's scale, x y z per vertex
  std::vector<int> indices;
  // The vertices that shape the surface, sorted: to find what the next mesh changes.
  std::vector<std::array<btScalar, 3>> sortedVertices;
  std::unique_ptr<btTriangleIndexVertexArray> meshArray;
  std::unique_ptr<btCollisionShape> shape;  // null: the collider is empty (takes no part)
};

struct ColliderRecord {
  WorldImpl* world = nullptr;
  Collider* collider = nullptr;
  const GameObject* owner = nullptr;     // the collider's object and transform, for the per-step
  const Transform* transform = nullptr;  // checks
  int instanceId = 0;
  std::uint64_t serial = 0;  // unique per registration
  std::size_t index = 0;     // in WorldImpl::colliders_
  bool pending = false;      // waiting to be built
  bool built = false;
  bool inAwakeList = false;

  // As built.
  BodyRecord* body = nullptr;  // the rigidbody it moves with
  bool isTrigger = false;
  int layer = 0;
  glm::vec3 scale{1.0f};
  std::uint64_t seenChange = 0;  // its transform's change count when last taken in
  btTransform localToBody = btTransform::getIdentity();
  ShapeRecord shape;
  // Statics and body triggers have their own collision object; solid colliders of a body are
  // children of the body's compound shape.
  ObjectTag tag;
  std::unique_ptr<btCollisionObject> object;

  bool isChildOfBody() const { return body && !isTrigger; }
};

struct BodyRecord {
  WorldImpl* world = nullptr;
  Rigidbody* rigidbody = nullptr;
  const Transform* transform = nullptr;
  std::uint64_t serial = 0;
  std::size_t index = 0;  // in WorldImpl::bodies_
  bool pending = false;
  bool built = false;
  bool compoundDirty = false;
  bool inAwakeList = false;    // kinematic, in WorldImpl::awakeKinematics_
  bool movedThisStep = false;  // kinematic, pushed since the last step

  bool kinematic = false;  // as built
  std::uint64_t seenChange = 0;
  glm::vec3 preStepVelocity{0.0f};
  std::vector<ColliderRecord*> solids;    // attached solid colliders
  std::vector<ColliderRecord*> children;  // the compound's children, by child index
  std::vector<ColliderRecord*> triggers;  // attached trigger colliders
  ObjectTag tag;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
};

}  // namespace engine::physics_detail
