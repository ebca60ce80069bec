/*
 * Keeps each object's local position, rotation and scale, and derives world values by walking up
 * through the parents. Setters for world values convert them into the parent's space and end in
 * the local setters, which bump a change count on the whole subtree. World getters compare that
 * count with the one stored beside their cached result and recompute only when the two differ.
 */
#include "platform/runtime/transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/runtime/game_object.h"

namespace engine {

namespace {
// Brings an angle into 0 up to 360. fmod keeps the sign, so -90 stays -90 and becomes 270;
// 359.9996 snaps to 0, so rounding noise just below a full turn doesn't read as a large angle.
float NormalizeDegrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 359.9995f) d = 0.0f;
  return d;
}
}  // namespace

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  // The rightmost factor acts first: z, then x, then y.
  return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::QuatToEuler(const glm::quat& qIn) {
  // Inverse of EulerToQuat (rotation matrix R = Ry * Rx * Rz).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
  // glm is column-major: m[col][row].
  const float sinX = -m[2][1];
  float x, y, z;
  // Within about 0.26 degrees of straight up or down, y and z turn about nearly the same axis and
  // can't be told apart. The other branch keeps their combined turn: x 90, y 50, z 20 comes back
  // as x 90, y 30, z 0.
  if (std::abs(sinX) < 0.99999f) {
    x = std::asin(sinX);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {  // gimbal lock: put everything into y
    x = sinX > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {NormalizeDegrees(glm::degrees(x)), NormalizeDegrees(glm::degrees(y)),
          NormalizeDegrees(glm::degrees(z))};
}

glm::vec3 Transform::localEulerAngles() const {
  return QuatToEuler(localRotation_);
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  MarkChanged();
}

void Transform::SetLocalRotation(const glm::quat& q) {
  // Normalized so that rounding from repeated multiplication doesn't build up into a skewed
  // matrix.
  localRotation_ = glm::normalize(q);
  MarkChanged();
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  SetLocalRotation(EulerToQuat(degrees));
}

void Transform::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  MarkChanged();
}

glm::mat4 Transform::localToWorldMatrix() const {
  if (worldMatrix_.at != changeCount_) {
    // Scale acts first, then rotation, then translation.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                            glm::mat4_cast(localRotation_) *
                            glm::scale(glm::mat4(1.0f), localScale_);
    const Transform* p = parent();
    worldMatrix_.value = p ? p->localToWorldMatrix() * local : local;
    worldMatrix_.at = changeCount_;
  }
  return worldMatrix_.value;
}

glm::mat4 Transform::worldToLocalMatrix() const {
  if (worldInverse_.at != changeCount_) {
    worldInverse_.value = glm::inverse(localToWorldMatrix());
    worldInverse_.at = changeCount_;
  }
  return worldInverse_.value;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::position() const {
  if (worldPosition_.at != changeCount_) {
    const Transform* p = parent();
    // Needs only the parent's matrix, since an object's own rotation and scale don't move its
    // origin.
    worldPosition_.value = p ? p->TransformPoint(localPosition_) : localPosition_;
    worldPosition_.at = changeCount_;
  }
  return worldPosition_.value;
}

glm::quat Transform::rotation() const {
  if (worldRotation_.at != changeCount_) {
    const Transform* p = parent();
    worldRotation_.value = p ? p->rotation() * localRotation_ : localRotation_;
    worldRotation_.at = changeCount_;
  }
  return worldRotation_.value;
}

glm::vec3 Transform::eulerAngles() const {
  return QuatToEuler(rotation());
}

glm::vec3 Transform::lossyScale() const {
  if (worldScale_.at != changeCount_) {
    const Transform* p = parent();
    // Multiplied axis by axis, ignoring rotations between the levels, so it is only approximate
    // when a rotated child sits under an unevenly scaled parent.
    worldScale_.value = p ? p->lossyScale() * localScale_ : localScale_;
    worldScale_.at = changeCount_;
  }
  return worldScale_.value;
}

void Transform::SetPosition(const glm::vec3& p) {
  const Transform* par = parent();
  SetLocalPosition(par ? par->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const glm::quat& q) {
  const Transform* par = parent();
  // Undoes the product in rotation(): parent times local gives q, so local is the parent's inverse
  // times q.
  SetLocalRotation(par ? glm::inverse(par->rotation()) * q : q);
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
  SetRotation(EulerToQuat(degrees));
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
  SetPosition(p);
  SetRotation(q);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 dir = target - position();
  // A target within a millionth of a unit gives no usable direction, so the rotation stays as it
  // was.
  if (glm::dot(dir, dir) < 1e-12f) return;
  const glm::vec3 f = glm::normalize(dir);
  glm::vec3 r = glm::cross(worldUp, f);
  if (glm::dot(r, r) < 1e-12f) r = glm::cross(glm::vec3(0, 0, 1), f);  // looking straight up/down
  // Reached when the view direction is parallel to both worldUp and z, so x serves as right.
  if (glm::dot(r, r) < 1e-12f) r = glm::vec3(1, 0, 0);
  r = glm::normalize(r);
  const glm::vec3 u = glm::cross(f, r);
  // The columns are the images of the x, y and z axes, so z turns onto the view direction.
  SetRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

void Transform::MarkChanged() {
  hasChanged_ = true;
  ++changeCount_;
  // Goes through every descendant, as their world values depend on this transform; a setter
  // therefore costs time in proportion to its subtree.
  for (GameObject* child : owner_->children()) child->transform().MarkChanged();
}

}  // namespace engine
