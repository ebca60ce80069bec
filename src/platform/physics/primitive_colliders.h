#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/physics/collider.h"

namespace engine {

// A ball. The radius scales with the largest axis of the transform's scale; radius 0 takes no
// part in contacts (a volume switched off). Constructors and setters refuse sizes that are
// negative or not finite with a logged error (a constructor then uses the default).
class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, glm::vec3 center = glm::vec3(0.0f));

  float radius() const { return radius_; }
  void SetRadius(float radius);
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& center);
  ColliderShape shape() const override;

 private:
  float radius_;
  glm::vec3 center_;
};

// A box of the given full size.
class BoxCollider : public Collider {
 public:
  explicit BoxCollider(glm::vec3 size = glm::vec3(1.0f), glm::vec3 center = glm::vec3(0.0f));

  const glm::vec3& size() const { return size_; }
  void SetSize(const glm::vec3& size);
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& center);
  ColliderShape shape() const override;

 private:
  glm::vec3 size_;
  glm::vec3 center_;
};

// A capsule along one local axis (0 x, 1 y, 2 z); height is measured end to end.
class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, int direction = 1,
                           glm::vec3 center = glm::vec3(0.0f));

  float radius() const { return radius_; }
  float height() const { return height_; }
  int direction() const { return direction_; }
  void SetRadius(float radius);
  void SetHeight(float height);
  void SetDirection(int direction);
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& center);
  ColliderShape shape() const override;

 private:
  float radius_;
  float height_;
  int direction_;
  glm::vec3 center_;
};

// The convex hull of a point cloud in local space (for dynamic bodies of any outline).
class ConvexHullCollider : public Collider {
 public:
  explicit ConvexHullCollider(std::vector<glm::vec3> points = {});

  const std::vector<glm::vec3>& points() const { return points_; }
  // Keeps the old points, with a logged error, when a point is not finite.
  bool SetPoints(std::vector<glm::vec3> points);
  ColliderShape shape() const override;

 private:
  std::vector<glm::vec3> points_;
};

}  // namespace engine
