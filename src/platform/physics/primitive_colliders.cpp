#include "platform/physics/primitive_colliders.h"

#include <cmath>

#include "platform/runtime/log.h"

namespace engine {

namespace {

bool Finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A size or radius must be a finite number of at least zero.
bool CheckSize(const Component& owner, const char* field, float value) {
  if (std::isfinite(value) && value >= 0.0f) return true;
  log::Error("collider of '{}': {} {} is not a finite size; kept the old value", owner.name(),
             field, value);
  return false;
}

bool CheckVector(const Component& owner, const char* field, const glm::vec3& value) {
  if (Finite(value)) return true;
  log::Error("collider of '{}': {} is not finite; kept the old value", owner.name(), field);
  return false;
}

}  // namespace

void SphereCollider::SetRadius(float radius) {
  if (radius == radius_ || !CheckSize(*this, "radius", radius)) return;
  radius_ = radius;
  ShapeChanged();
}

void SphereCollider::SetCenter(const glm::vec3& center) {
  if (center == center_ || !CheckVector(*this, "center", center)) return;
  center_ = center;
  ShapeChanged();
}

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.radius = radius_;
  s.center = center_;
  return s;
}

void BoxCollider::SetSize(const glm::vec3& size) {
  if (size == size_ || !CheckVector(*this, "size", size)) return;
  size_ = size;
  ShapeChanged();
}

void BoxCollider::SetCenter(const glm::vec3& center) {
  if (center == center_ || !CheckVector(*this, "center", center)) return;
  center_ = center;
  ShapeChanged();
}

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.size = size_;
  s.center = center_;
  return s;
}

CapsuleCollider::CapsuleCollider(float radius, float height, int direction, glm::vec3 center)
    : radius_(radius), height_(height), direction_(direction), center_(center) {}

void CapsuleCollider::SetRadius(float radius) {
  if (radius == radius_ || !CheckSize(*this, "radius", radius)) return;
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  if (height == height_ || !CheckSize(*this, "height", height)) return;
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
  if (direction == direction_) return;
  if (direction < 0 || direction > 2) {
    log::Error("collider of '{}': direction {} is not 0 (x), 1 (y) or 2 (z); kept {}", name(),
               direction, direction_);
    return;
  }
  direction_ = direction;
  ShapeChanged();
}

void CapsuleCollider::SetCenter(const glm::vec3& center) {
  if (center == center_ || !CheckVector(*this, "center", center)) return;
  center_ = center;
  ShapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.radius = radius_;
  s.height = height_;
  s.direction = direction_;
  s.center = center_;
  return s;
}

ConvexHullCollider::ConvexHullCollider(std::vector<glm::vec3> points) {
  for (const glm::vec3& p : points) {
    if (!Finite(p)) return;  // no name to report yet; SetPoints reports
  }
  points_ = std::move(points);
}

bool ConvexHullCollider::SetPoints(std::vector<glm::vec3> points) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!Finite(points[i])) {
      log::Error("convex hull of '{}': point {} is not finite; kept the old points", name(), i);
      return false;
    }
  }
  points_ = std::move(points);
  ShapeChanged();
  return true;
}

ColliderShape ConvexHullCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::ConvexHull;
  s.points = &points_;
  return s;
}

}  // namespace engine
