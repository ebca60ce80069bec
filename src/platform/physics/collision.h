#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class GameObject;

// One point where two colliders touch.
struct ContactPoint {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};  // from the other collider towards the receiver's
  float separation = 0.0f;             // negative while the two overlap
};

// What a component receives in OnCollisionEnter: the other side of a new contact.
struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the other collider's body, if it has one
  // The other body's velocity minus the receiver's, both taken before the step.
  glm::vec3 relativeVelocity{0.0f};
  std::vector<ContactPoint> contacts;

  GameObject& gameObject() const;  // the other collider's object
};

}  // namespace engine
