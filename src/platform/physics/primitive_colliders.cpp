/*
 * Holds the parameters of the sphere, box, capsule and convex hull colliders and hands them out as
 * a ColliderShape. Constructors pass their arguments through SizeOr and VectorOr, which put a
 * default in place of an unusable value, or check them in the body. Setters keep the old value
 * when a check fails; otherwise they store the new one and then call ShapeChanged, so a call to
 * shape() from then on gets it. shape() builds a fresh description each time and stores nothing.
 */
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
  // The comparison turns away NaN and negatives but lets +infinity through, so isfinite is needed
  // too. Zero passes.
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

// Constructor arguments, checked before the collider has an object to name.
float SizeOr(const char* what, const char* field, float value, float fallback) {
  if (std::isfinite(value) && value >= 0.0f) return value;
  log::Error("new {}: {} {} is not a finite size; using {}", what, field, value, fallback);
  return fallback;
}

glm::vec3 VectorOr(const char* what, const char* field, const glm::vec3& value,
                   const glm::vec3& fallback, bool sizes) {
  // One bad component replaces the whole vector: a box size of (2, -1, 3) becomes (1, 1, 1). sizes
  // is false for centers, whose components may be negative.
  if (Finite(value) && (!sizes || glm::all(glm::greaterThanEqual(value, glm::vec3(0.0f)))))
    return value;
  log::Error("new {}: {} ({}, {}, {}) is not usable; using ({}, {}, {})", what, field, value.x,
             value.y, value.z, fallback.x, fallback.y, fallback.z);
  return fallback;
}

}  // namespace

SphereCollider::SphereCollider(float radius, glm::vec3 center)
    : radius_(SizeOr("sphere collider", "radius", radius, 0.5f)),
      center_(VectorOr("sphere collider", "center", center, glm::vec3(0.0f), false)) {}

void SphereCollider::SetRadius(float radius) {
  // An equal value returns early, so setting the same radius again reports no change. NaN equals
  // nothing, not even itself, so it gets past the first test and CheckSize reports it.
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

BoxCollider::BoxCollider(glm::vec3 size, glm::vec3 center)
    : size_(VectorOr("box collider", "size", size, glm::vec3(1.0f), true)),
      center_(VectorOr("box collider", "center", center, glm::vec3(0.0f), false)) {}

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
    : radius_(SizeOr("capsule collider", "radius", radius, 0.5f)),
      height_(SizeOr("capsule collider", "height", height, 2.0f)),
      direction_(direction),
      center_(VectorOr("capsule collider", "center", center, glm::vec3(0.0f), false)) {
  // direction_ already holds the raw argument here, so a bad one such as 3 must be overwritten
  // before shape() can pass it on.
  if (direction < 0 || direction > 2) {
    log::Error("new capsule collider: direction {} is not 0 (x), 1 (y) or 2 (z); using 1",
               direction);
    direction_ = 1;
  }
}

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
  // Checks the points before the move, so one bad point leaves points_ empty rather than partly
  // filled.
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!Finite(points[i])) {
      log::Error("new convex hull collider: point {} is not finite; starting empty", i);
      return;
    }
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
  // Unlike the other setters, this one has no test for equal data: an accepted call reports a
  // change even with the same points or none.
  points_ = std::move(points);
  ShapeChanged();
  return true;
}

ColliderShape ConvexHullCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::ConvexHull;
  // Borrowed, not copied: the pointer is valid only while this collider lives, and a later
  // SetPoints changes the data behind it.
  s.points = &points_;
  return s;
}

}  // namespace engine
