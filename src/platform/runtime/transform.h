#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/object.h"

namespace engine {

class GameObject;

// Position, rotation and scale of a scene object relative to its parent. World axes: x right,
// y up, z forward (left-handed); Euler angles in degrees, applied z, then x, then y.
class Transform : public Object {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;

  // Local values.
  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  glm::vec3 localEulerAngles() const;
  void SetLocalPosition(const glm::vec3& p);
  void SetLocalRotation(const glm::quat& q);
  void SetLocalEulerAngles(const glm::vec3& degrees);
  void SetLocalScale(const glm::vec3& s);

  // World values.
  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 eulerAngles() const;
  glm::vec3 lossyScale() const;
  void SetPosition(const glm::vec3& p);
  void SetRotation(const glm::quat& q);
  void SetEulerAngles(const glm::vec3& degrees);
  void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  void Translate(const glm::vec3& worldOffset) { SetPosition(position() + worldOffset); }
  // Rotates so that forward points at target, keeping worldUp as up as far as possible.
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }

  // Set whenever this transform or an ancestor changes; the reader clears it.
  bool hasChanged() const { return hasChanged_; }
  void SetHasChanged(bool changed) { hasChanged_ = changed; }
  // Counts the same changes but is never reset, so an engine module can notice moves without
  // taking the flag away from game code.
  std::uint64_t changeCount() const { return changeCount_; }

  static glm::quat EulerToQuat(const glm::vec3& degrees);
  static glm::vec3 QuatToEuler(const glm::quat& q);

 private:
  void MarkChanged();

  GameObject* owner_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  bool hasChanged_ = true;
  std::uint64_t changeCount_ = 0;
  // A world value as of change number `at`: every change here or above bumps the count, so a
  // matching count means nothing on the way to the root has moved since. Each is worked out the
  // same way as without the cache, so a cached value is the very value a fresh walk would give.
  template <class T>
  struct WorldCache {
    T value;
    std::uint64_t at = UINT64_MAX;
  };
  mutable WorldCache<glm::mat4> worldMatrix_{glm::mat4(1.0f)};
  mutable WorldCache<glm::mat4> worldInverse_{glm::mat4(1.0f)};
  mutable WorldCache<glm::vec3> worldPosition_{glm::vec3(0.0f)};
  mutable WorldCache<glm::quat> worldRotation_{glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
  mutable WorldCache<glm::vec3> worldScale_{glm::vec3(1.0f)};
};

}  // namespace engine
