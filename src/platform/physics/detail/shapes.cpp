#include "platform/physics/detail/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/physics/detail/bullet_math.h"
#include "platform/physics/detail/triangle_box.h"

namespace engine::physics_detail {

namespace {

constexpr float kMinHalfExtent = 0.0005f;
constexpr btScalar kHullMargin = 0.01f;
// Meshes up to this size are searched triangle by triangle: for a mesh replaced every step (the
// cut ground has 36 triangles) building a search tree costs more than it saves.
constexpr std::size_t kTreeFromTriangles = 64;

// A triangle mesh without a search tree. It must not carry the triangle-mesh type, which Bullet
// takes for a tree mesh, nor the custom concave type, which Bullet 3 gives to distance fields; a
// concave type that nothing treats specially sends contacts and rays through processAllTriangles.
// That walks every triangle; only those that really meet the searched box go on to the costly
// contact search (a box test alone lets through every long triangle whose box spans a body).
class FlatTriangleMeshShape : public btTriangleMeshShape {
 public:
  FlatTriangleMeshShape(btStridingMeshInterface* mesh, const std::vector<btScalar>& vertices,
                        const std::vector<int>& indices)
      : btTriangleMeshShape(mesh),
        vertices_(vertices.data()),
        indices_(indices.data()),
        indexCount_(indices.size()) {
    m_shapeType = FAST_CONCAVE_MESH_PROXYTYPE;
  }
  const char* getName() const override { return "FlatTriangleMesh"; }

  void processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                           const btVector3& aabbMax) const override {
    const glm::vec3 lo = ToGlm(aabbMin), hi = ToGlm(aabbMax);
    auto corner = [&](std::size_t i) {
      const std::size_t v = 3 * static_cast<std::size_t>(indices_[i]);
      return glm::vec3(vertices_[v], vertices_[v + 1], vertices_[v + 2]);
    };
    btVector3 triangle[3];
    for (std::size_t t = 0; t + 2 < indexCount_; t += 3) {
      const glm::vec3 a = corner(t), b = corner(t + 1), c = corner(t + 2);
      if (!TriangleTouchesBox(a, b, c, lo, hi)) continue;
      triangle[0] = ToBt(a);
      triangle[1] = ToBt(b);
      triangle[2] = ToBt(c);
      callback->processTriangle(triangle, 0, static_cast<int>(t / 3));
    }
  }

 private:
  // The record's arrays, which outlive the shape (moving the record keeps them in place).
  const btScalar* vertices_;
  const int* indices_;
  std::size_t indexCount_;
};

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

// Whether every vertex lies in the plane of the mesh's first triangle.
bool IsFlat(const std::vector<btScalar>& v, const std::vector<int>& indices) {
  auto at = [&](int i) { return glm::vec3(v[3 * i], v[3 * i + 1], v[3 * i + 2]); };
  if (indices.size() < 3) return false;
  const glm::vec3 a = at(indices[0]);
  const glm::vec3 n = glm::cross(at(indices[1]) - a, at(indices[2]) - a);
  const float length = glm::length(n);
  if (!(length > 0.0f)) return false;
  const glm::vec3 unit = n / length;
  for (std::size_t i = 0; i < v.size(); i += 3) {
    if (std::abs(glm::dot(glm::vec3(v[i], v[i + 1], v[i + 2]) - a, unit)) > 1e-5f) return false;
  }
  return true;
}

// The vertices that shape the surface. In a flat mesh only those on its outline do (edges of
// one triangle only): where inner triangles meet changes nothing under a body, so a re-cut
// that moves them wakes nobody there.
std::vector<std::array<btScalar, 3>> SurfaceVertices(const std::vector<btScalar>& v,
                                                     const std::vector<int>& indices) {
  const std::size_t count = v.size() / 3;
  std::vector<bool> keep(count, true);
  if (IsFlat(v, indices)) {
    // Each edge keyed on its lower vertex: a short list of upper vertices per vertex, in which
    // an edge that two triangles share appears twice.
    std::vector<int> start(count + 1, 0);
    auto edge = [&](std::size_t t, int k) {
      const int a = indices[t + static_cast<std::size_t>(k)];
      const int b = indices[t + static_cast<std::size_t>((k + 1) % 3)];
      return std::pair<int, int>(std::min(a, b), std::max(a, b));
    };
    const std::size_t triangles = indices.size() / 3;
    for (std::size_t t = 0; t < 3 * triangles; t += 3) {
      for (int k = 0; k < 3; ++k) ++start[static_cast<std::size_t>(edge(t, k).first) + 1];
    }
    for (std::size_t i = 0; i < count; ++i) start[i + 1] += start[i];
    std::vector<int> upper(static_cast<std::size_t>(start[count]));
    std::vector<int> fill(start.begin(), start.end() - 1);
    for (std::size_t t = 0; t < 3 * triangles; t += 3) {
      for (int k = 0; k < 3; ++k) {
        const auto [a, b] = edge(t, k);
        upper[static_cast<std::size_t>(fill[static_cast<std::size_t>(a)]++)] = b;
      }
    }
    keep.assign(count, false);
    for (std::size_t a = 0; a < count; ++a) {
      const auto first = upper.begin() + start[a], last = upper.begin() + start[a + 1];
      std::sort(first, last);
      for (auto it = first; it != last;) {
        auto next = it + 1;
        while (next != last && *next == *it) ++next;
        if (next - it == 1) keep[a] = keep[static_cast<std::size_t>(*it)] = true;
        it = next;
      }
    }
  }
  std::vector<std::array<btScalar, 3>> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (keep[i]) out.push_back({v[3 * i], v[3 * i + 1], v[3 * i + 2]});
  }
  std::sort(out.begin(), out.end());
  return out;
}

void Mesh(const ColliderShape& s, const glm::vec3& k, ShapeRecord& out) {
  if (!s.mesh || s.mesh->empty()) return;
  const MeshData& mesh = *s.mesh;
  out.vertices.reserve(mesh.positions.size() * 3);
  glm::vec3 lo(std::numeric_limits<float>::max());
  glm::vec3 hi(std::numeric_limits<float>::lowest());
  for (const glm::vec3& p : mesh.positions) {
    const glm::vec3 v = p * k;
    out.vertices.push_back(v.x);
    out.vertices.push_back(v.y);
    out.vertices.push_back(v.z);
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  out.indices.assign(mesh.indices.begin(), mesh.indices.end());
  out.sortedVertices = SurfaceVertices(out.vertices, out.indices);
  out.meshArray = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(out.indices.size() / 3), out.indices.data(), 3 * sizeof(int),
      static_cast<int>(mesh.positions.size()), out.vertices.data(), 3 * sizeof(btScalar));
  // Known bounds spare Bullet a pass over every triangle for each axis.
  out.meshArray->setPremadeAabb(ToBt(lo), ToBt(hi));
  if (out.indices.size() / 3 <= kTreeFromTriangles) {
    out.shape =
        std::make_unique<FlatTriangleMeshShape>(out.meshArray.get(), out.vertices, out.indices);
  } else {
    out.shape = std::make_unique<btBvhTriangleMeshShape>(out.meshArray.get(), true, true);
  }
}

Aabb LocalBox(const btCollisionShape& shape) {
  btVector3 lo, hi;
  shape.getAabb(btTransform::getIdentity(), lo, hi);
  return ToAabb(lo, hi);
}

using Vertex = std::array<btScalar, 3>;

// The box round the vertices of a (sorted) that b (sorted) lacks, if there are any; a walk of
// both lists that keeps nothing. Each copy of a vertex counts.
std::optional<Aabb> BoxOfOnlyIn(const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
  std::optional<Aabb> box;
  auto other = b.begin();
  for (const Vertex& v : a) {
    while (other != b.end() && *other < v) ++other;
    if (other != b.end() && *other == v) {
      ++other;  // each copy in b pairs off one in a, as in a set difference
      continue;
    }
    const glm::vec3 p(v[0], v[1], v[2]);
    if (!box) {
      box = Aabb{p, p};
    } else {
      box->min = glm::min(box->min, p);
      box->max = glm::max(box->max, p);
    }
  }
  return box;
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
  std::vector<Aabb> regions;
  if (auto box = BoxOfOnlyIn(before.sortedVertices, after.sortedVertices)) regions.push_back(*box);
  if (auto box = BoxOfOnlyIn(after.sortedVertices, before.sortedVertices)) regions.push_back(*box);
  return regions;
}

}  // namespace engine::physics_detail
