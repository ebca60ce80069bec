#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <limits>
#include <optional>

namespace engine {

// A half-line in world space; direction is unit length.
struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};

  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// An axis-aligned box in world space, as centre and half-size.
struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};

  Bounds() = default;
  Bounds(const glm::vec3& c, const glm::vec3& size) : center(c), extents(size * 0.5f) {}
  static Bounds FromMinMax(const glm::vec3& lo, const glm::vec3& hi) {
    return Bounds((lo + hi) * 0.5f, hi - lo);
  }

  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  glm::vec3 size() const { return extents * 2.0f; }

  void Encapsulate(const glm::vec3& p) {
    *this = FromMinMax(glm::min(min(), p), glm::max(max(), p));
  }
  void Encapsulate(const Bounds& b) {
    *this = FromMinMax(glm::min(min(), b.min()), glm::max(max(), b.max()));
  }
  // Grows the size by amount on every axis (half on each side).
  void Expand(float amount) { extents += glm::vec3(amount * 0.5f); }
  bool Contains(const glm::vec3& p) const {
    return glm::all(glm::lessThanEqual(min(), p)) && glm::all(glm::lessThanEqual(p, max()));
  }

  // Distance along the ray to the first point inside the box (0 when the origin is inside),
  // or nothing when the ray misses it.
  std::optional<float> IntersectRay(const Ray& ray) const {
    float tMin = 0.0f;
    float tMax = std::numeric_limits<float>::max();
    const glm::vec3 lo = min(), hi = max();
    for (int axis = 0; axis < 3; ++axis) {
      if (std::abs(ray.direction[axis]) < 1e-8f) {
        if (ray.origin[axis] < lo[axis] || ray.origin[axis] > hi[axis]) return std::nullopt;
        continue;
      }
      const float inv = 1.0f / ray.direction[axis];
      float t0 = (lo[axis] - ray.origin[axis]) * inv;
      float t1 = (hi[axis] - ray.origin[axis]) * inv;
      if (t0 > t1) std::swap(t0, t1);
      tMin = std::max(tMin, t0);
      tMax = std::min(tMax, t1);
      if (tMin > tMax) return std::nullopt;
    }
    return tMin;
  }

  // The world box around this box (in local space) carried by a transform matrix.
  Bounds Transformed(const glm::mat4& m) const {
    const glm::vec3 c = glm::vec3(m * glm::vec4(center, 1.0f));
    glm::vec3 e(0.0f);
    for (int col = 0; col < 3; ++col) e += glm::abs(glm::vec3(m[col])) * extents[col];
    Bounds out;
    out.center = c;
    out.extents = e;
    return out;
  }
};

}  // namespace engine
