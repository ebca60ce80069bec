#include "platform/physics/detail/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/physics/detail/bullet_math.h"

namespace engine::physics_detail {

namespace {

constexpr float kMinHalfExtent = 0.0005f;
constexpr btScalar kHullMargin = 0.01f;

float MaxOf(const glm::vec3& v) {
  return std::max({v.x, v.y, v.z});
}

std::unique_ptr<btCollisionShape> Capsule(const ColliderShape& s, const glm::vec3& k) {
  const int axis = std::clamp(s.direction, 0, 2);
  float across = 0.0f;
  for (int i = 0; i < 3; ++i) {
    if (i != axis) across = std::max(across, k[i]);
  }
  const float radius = s.radius * across;
  if (!(radius > 0.0f)) return nullptr;
  const float cylinder = std::max(s.height * k[axis] - 2.0f * radius, 0.0f);
  switch (axis) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    default:
      return std::make_unique<btCapsuleShape>(radius, cylinder);
  }
}

std::unique_ptr<btCollisionShape> Box(const ColliderShape& s, const glm::vec3& k) {
  glm::vec3 half = glm::abs(s.size) * 0.5f * k;
  half = glm::max(half, glm::vec3(kMinHalfExtent));
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  // The margin lies inside a box; keep it well inside small ones.
  box->setMargin(std::min(btScalar(0.04), btScalar(0.2f * std::min({half.x, half.y, half.z}))));
  return box;
}

std::unique_ptr<btCollisionShape> Hull(const ColliderShape& s, const glm::vec3& k) {
  if (!s.points || s.points->empty()) return nullptr;
  auto hull = std::make_unique<btConvexHullShape>();
  for (const glm::vec3& p : *s.points) hull->addPoint(ToBt(p * k), false);
  hull->recalcLocalAabb();
  hull->setMargin(kHullMargin);
  return hull;
}

void Mesh(const ColliderShape& s, const glm::vec3& k, ShapeRecord& out) {
  if (!s.mesh || s.mesh->empty()) return;
  const MeshData& mesh = *s.mesh;
  out.vertices.reserve(mesh.positions.size() * 3);
  for (const glm::vec3& p : mesh.positions) {
    const glm::vec3 v = p * k;
    out.vertices.insert(out.vertices.end(), {v.x, v.y, v.z});
  }
  out.indices.assign(mesh.indices.begin(), mesh.indices.end());
  out.meshArray = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(out.indices.size() / 3), out.indices.data(), 3 * sizeof(int),
      static_cast<int>(mesh.positions.size()), out.vertices.data(), 3 * sizeof(btScalar));
  out.shape = std::make_unique<btBvhTriangleMeshShape>(out.meshArray.get(), true, true);
}

Aabb LocalBox(const btCollisionShape& shape) {
  btVector3 lo, hi;
  shape.getAabb(btTransform::getIdentity(), lo, hi);
  return ToAabb(lo, hi);
}

using Vertex = std::array<btScalar, 3>;

std::vector<Vertex> SortedVertices(const ShapeRecord& s) {
  std::vector<Vertex> out(s.vertices.size() / 3);
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = {s.vertices[3 * i], s.vertices[3 * i + 1], s.vertices[3 * i + 2]};
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

ShapeRecord BuildShape(const ColliderShape& s, const glm::vec3& scale) {
  ShapeRecord out;
  const glm::vec3 k = glm::abs(scale);
  switch (s.kind) {
    case ColliderShape::Kind::Sphere:
      if (const float r = s.radius * MaxOf(k); r > 0.0f)
        out.shape = std::make_unique<btSphereShape>(r);
      break;
    case ColliderShape::Kind::Box:
      out.shape = Box(s, k);
      break;
    case ColliderShape::Kind::Capsule:
      out.shape = Capsule(s, k);
      break;
    case ColliderShape::Kind::ConvexHull:
      out.shape = Hull(s, k);
      break;
    case ColliderShape::Kind::Mesh:
      Mesh(s, k, out);
      break;
  }
  return out;
}

std::vector<Aabb> ChangedRegions(const ShapeRecord& before, const ShapeRecord& after) {
  if (!before.shape && !after.shape) return {};
  if (!before.shape) return {LocalBox(*after.shape)};
  if (!after.shape) return {LocalBox(*before.shape)};
  if (!before.meshArray || !after.meshArray) {
    const Aabb a = LocalBox(*before.shape);
    const Aabb b = LocalBox(*after.shape);
    return {Aabb{glm::min(a.min, b.min), glm::max(a.max, b.max)}};
  }
  const std::vector<Vertex> a = SortedVertices(before);
  const std::vector<Vertex> b = SortedVertices(after);
  std::vector<Aabb> regions;
  for (int side = 0; side < 2; ++side) {
    std::vector<Vertex> only;
    if (side == 0) {
      std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(only));
    } else {
      std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(only));
    }
    if (only.empty()) continue;
    Aabb box{glm::vec3(only[0][0], only[0][1], only[0][2]),
             glm::vec3(only[0][0], only[0][1], only[0][2])};
    for (const Vertex& v : only) {
      const glm::vec3 p(v[0], v[1], v[2]);
      box.min = glm::min(box.min, p);
      box.max = glm::max(box.max, p);
    }
    regions.push_back(box);
  }
  return regions;
}

}  // namespace engine::physics_detail
