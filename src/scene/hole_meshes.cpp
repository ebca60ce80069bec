/*
 * Builds ring, disc and cylinder meshes around the y axis as plain vertex and index lists. The
 * builders walk the circle segment by segment, append corners with Add and hand the returned
 * indices to Triangle or Quad, which take the winding from the normals already stored.
 * Neighbouring segments repeat their shared corners instead of reusing indices. With segments at 0
 * or below no triangle is made.
 */
#include "scene/hole_meshes.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <utility>

namespace scene {

namespace {

// Passing i equal to segments comes back to the start of the circle, up to rounding, so callers
// use i + 1 without wrapping. With 48 segments, i = 12 is a quarter turn and gives (0, y, radius).
glm::vec3 OnCircle(float radius, int i, int segments, float y) {
  const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
  return {radius * std::cos(a), y, radius * std::sin(a)};
}

// Positions and normals must grow together, because the returned index stands for both.
std::uint32_t Add(engine::MeshData& m, const glm::vec3& p, const glm::vec3& n) {
  m.positions.push_back(p);
  m.normals.push_back(n);
  return static_cast<std::uint32_t>(m.positions.size() - 1);
}

// Winds the triangle as the renderer draws front faces: (b - a) x (c - a) along the vertices'
// normals.
void Triangle(engine::MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const glm::vec3 face =
      glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
  // For (0,0,0), (1,0,0), (0,0,1) the cross product is (0,-1,0); against normals pointing up the
  // dot product is negative, so b and c change places.
  if (glm::dot(face, m.normals[a] + m.normals[b] + m.normals[c]) < 0.0f) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

// The corners must follow the outline in order, since the quad is split along the diagonal from a
// to c.
void Quad(engine::MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  Triangle(m, a, b, c);
  Triangle(m, a, c, d);
}

}  // namespace

engine::MeshData MakeHoleWell(float depth, int segments) {
  engine::MeshData m;
  for (int i = 0; i < segments; ++i) {
    const glm::vec3 top0 = OnCircle(1.0f, i, segments, 0.0f);
    const glm::vec3 top1 = OnCircle(1.0f, i + 1, segments, 0.0f);
    const glm::vec3 in0 = -glm::vec3(top0.x, 0.0f, top0.z);
    const glm::vec3 in1 = -glm::vec3(top1.x, 0.0f, top1.z);
    const auto a = Add(m, top0, in0);
    const auto b = Add(m, top1, in1);
    const auto c = Add(m, top1 + glm::vec3(0, -depth, 0), in1);
    const auto d = Add(m, top0 + glm::vec3(0, -depth, 0), in0);
    Quad(m, a, b, c, d);
  }
  // The floor gets its own vertices: those at the foot of the walls carry inward normals, not
  // upward ones.
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  const auto centre = Add(m, {0.0f, -depth, 0.0f}, up);
  for (int i = 0; i < segments; ++i) {
    const auto p0 = Add(m, OnCircle(1.0f, i, segments, -depth), up);
    const auto p1 = Add(m, OnCircle(1.0f, i + 1, segments, -depth), up);
    Triangle(m, centre, p0, p1);
  }
  return m;
}

engine::MeshData MakeDisc(int segments) {
  engine::MeshData m;
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  const auto centre = Add(m, glm::vec3(0.0f), up);
  for (int i = 0; i < segments; ++i) {
    const auto p0 = Add(m, OnCircle(1.0f, i, segments, 0.0f), up);
    const auto p1 = Add(m, OnCircle(1.0f, i + 1, segments, 0.0f), up);
    Triangle(m, centre, p0, p1);
  }
  return m;
}

engine::MeshData MakeHoleRim(float innerRadius, float outerRadius, int segments) {
  engine::MeshData m;
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  for (int i = 0; i < segments; ++i) {
    const auto i0 = Add(m, OnCircle(innerRadius, i, segments, 0.0f), up);
    const auto o0 = Add(m, OnCircle(outerRadius, i, segments, 0.0f), up);
    const auto o1 = Add(m, OnCircle(outerRadius, i + 1, segments, 0.0f), up);
    const auto i1 = Add(m, OnCircle(innerRadius, i + 1, segments, 0.0f), up);
    Quad(m, i0, o0, o1, i1);
  }
  return m;
}

}  // namespace scene
