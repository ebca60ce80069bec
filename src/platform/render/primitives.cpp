/*
 * Builds vertex and index lists for simple shapes centred on the origin, and hands out one shared
 * mesh per kind. Round surfaces are given as a bottom-to-top profile that Lathe revolves around
 * the y axis, while the box, the plane and the cylinder's caps are laid out directly. Every
 * triangle passes through AddTriangle, which settles the winding from the vertex normals, so
 * vertices must be added with their normals before any index refers to them.
 */
#include "platform/render/primitives.h"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

namespace engine {

namespace {

// The three arrays grow together, so one index serves them all. The index counts from the start of
// the mesh, which lets several parts be appended to it.
std::uint32_t AddVertex(MeshData& m, const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
  m.positions.push_back(p);
  m.normals.push_back(n);
  m.uvs.push_back(uv);
  return static_cast<std::uint32_t>(m.positions.size() - 1);
}

// Adds a triangle wound clockwise when seen from the side its vertex normals point to.
void AddTriangle(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  // For corners (0,0,0), (1,0,0), (0,0,1) with normals pointing up, the cross product is (0,-1,0)
  // and the dot product -3, so b and c are swapped.
  const glm::vec3 face =
      glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
  const glm::vec3 normal = m.normals[a] + m.normals[b] + m.normals[c];
  if (glm::dot(face, normal) < 0.0f) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

// The corners must run around the edge in either direction; the quad is split along a-c, and
// crossing corners would make the halves overlap.
void AddQuad(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  AddTriangle(m, a, b, c);
  AddTriangle(m, a, c, d);
}

// One ring of a lathed surface; v is its texture coordinate, and a normal of {1, 0} faces straight
// out from the axis.
struct ProfilePoint {
  float radius;
  float y;
  glm::vec2 normal;  // (outward, up)
  float v;
};

// Revolves a profile (bottom to top) around the y axis.
void Lathe(MeshData& m, const std::vector<ProfilePoint>& profile, int segments) {
  const auto base = static_cast<std::uint32_t>(m.positions.size());
  for (const auto& p : profile) {
    // The last column repeats the first one's position with u = 1 instead of 0; sharing the
    // vertices would run the texture backwards across the last segment.
    for (int s = 0; s <= segments; ++s) {
      const float u = static_cast<float>(s) / segments;
      const float a = u * glm::two_pi<float>();
      const glm::vec3 dir(std::sin(a), 0.0f, std::cos(a));
      AddVertex(m, dir * p.radius + glm::vec3(0, p.y, 0),
                glm::normalize(dir * p.normal.x + glm::vec3(0, p.normal.y, 0)), {u, p.v});
    }
  }
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t r = 0; r + 1 < profile.size(); ++r) {
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      // With 4 segments a row holds 5 vertices, so r = 1, s = 2 gives a = 7, b = 8, c = 13, d = 12
      // on top of base.
      const std::uint32_t a = base + r * row + s, b = a + 1, c = a + row + 1, d = a + row;
      // Skip the degenerate half of quads at the poles.
      if (profile[r].radius < 1e-6f) {
        AddTriangle(m, a, c, d);
      } else if (profile[r + 1].radius < 1e-6f) {
        AddTriangle(m, a, b, c);
      } else {
        AddQuad(m, a, b, c, d);
      }
    }
  }
}

// Adds rings + 1 points, both ends included. MakeCapsule calls it twice, so the equator appears at
// two heights and Lathe joins them into the straight wall.
void AddHemisphereRings(std::vector<ProfilePoint>& out, float radius, float centerY, int rings,
                        bool top, float vFrom, float vTo) {
  for (int i = 0; i <= rings; ++i) {
    const float t = static_cast<float>(i) / rings;
    // Bottom half: angle from -90 (pole) to 0; top half: 0 to 90.
    const float angle = top ? t * glm::half_pi<float>() : (t - 1.0f) * glm::half_pi<float>();
    const float c = std::cos(angle), s = std::sin(angle);
    out.push_back({radius * c, centerY + radius * s, {c, s}, vFrom + (vTo - vFrom) * t});
  }
}

}  // namespace

MeshData MakeBox(const glm::vec3& size) {
  MeshData m;
  const glm::vec3 h = size * 0.5f;
  const std::array<glm::vec3, 6> normals = {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0),
                                            glm::vec3(0, 1, 0), glm::vec3(0, -1, 0),
                                            glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)};
  for (const auto& n : normals) {
    // Two axes spanning the face.
    const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 v = glm::cross(n, u);
    std::array<std::uint32_t, 4> idx{};
    const std::array<glm::vec2, 4> corners = {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1),
                                              glm::vec2(-1, 1)};
    for (int i = 0; i < 4; ++i) {
      // Each of the three terms fills a different axis, so scaling by h works per axis: for size
      // (2,4,6), the +x face's first corner is (1,-1,-1) * (1,2,3) = (1,-2,-3).
      const glm::vec3 p = (n + u * corners[i].x + v * corners[i].y) * h;
      // Each face gets four vertices of its own, 24 in all, because a corner shared between faces
      // could hold only one normal.
      idx[i] = AddVertex(m, p, n, corners[i] * 0.5f + 0.5f);
    }
    AddQuad(m, idx[0], idx[1], idx[2], idx[3]);
  }
  return m;
}

MeshData MakeSphere(float radius, int segments, int rings) {
  MeshData m;
  std::vector<ProfilePoint> profile;
  for (int i = 0; i <= rings; ++i) {
    const float t = static_cast<float>(i) / rings;
    const float angle = (t - 0.5f) * glm::pi<float>();
    const float c = std::cos(angle), s = std::sin(angle);
    // The cosine at a pole is not exactly zero in floats, and a large radius could lift it over
    // Lathe's pole threshold, so the radius is set to zero outright.
    profile.push_back({i == 0 || i == rings ? 0.0f : radius * c, radius * s, {c, s}, t});
  }
  Lathe(m, profile, segments);
  return m;
}

MeshData MakeCylinder(float radius, float height, int segments) {
  MeshData m;
  const float h = height * 0.5f;
  Lathe(m, {{radius, -h, {1, 0}, 0.0f}, {radius, h, {1, 0}, 1.0f}}, segments);
  for (float side : {-1.0f, 1.0f}) {
    const glm::vec3 n(0, side, 0);
    // The caps do not reuse the wall's rim vertices, as those have sideways normals and the rim
    // would be shaded as if rounded.
    const std::uint32_t center = AddVertex(m, {0, side * h, 0}, n, {0.5f, 0.5f});
    const auto first = static_cast<std::uint32_t>(m.positions.size());
    for (int s = 0; s <= segments; ++s) {
      const float a = static_cast<float>(s) / segments * glm::two_pi<float>();
      AddVertex(m, {std::sin(a) * radius, side * h, std::cos(a) * radius}, n,
                {0.5f + std::sin(a) * 0.5f, 0.5f + std::cos(a) * 0.5f});
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      // Both caps use the same corner order; AddTriangle turns the ones that disagree with the
      // cap's normal.
      AddTriangle(m, center, first + s, first + s + 1);
    }
  }
  return m;
}

MeshData MakeCapsule(float radius, float height, int segments, int rings) {
  MeshData m;
  // The height includes both round ends: height 2 with radius 0.5 puts their centres at -0.5 and
  // 0.5. A height below the diameter gives a sphere of the full radius.
  const float half = std::max(height * 0.5f - radius, 0.0f);
  std::vector<ProfilePoint> profile;
  AddHemisphereRings(profile, radius, -half, rings, false, 0.0f, 0.25f);
  profile.front().radius = 0.0f;
  // The lower end used v up to 0.25 and this one starts at 0.75, which leaves the middle half of
  // the texture for the wall.
  AddHemisphereRings(profile, radius, half, rings, true, 0.75f, 1.0f);
  profile.back().radius = 0.0f;
  Lathe(m, profile, segments);
  return m;
}

MeshData MakePlane(const glm::vec2& size, int cells) {
  MeshData m;
  // Zero or negative cells would divide by zero or leave no faces.
  cells = std::max(cells, 1);
  for (int z = 0; z <= cells; ++z) {
    for (int x = 0; x <= cells; ++x) {
      const glm::vec2 t(static_cast<float>(x) / cells, static_cast<float>(z) / cells);
      AddVertex(m, {(t.x - 0.5f) * size.x, 0.0f, (t.y - 0.5f) * size.y}, {0, 1, 0}, t);
    }
  }
  const auto row = static_cast<std::uint32_t>(cells + 1);
  for (std::uint32_t z = 0; z < static_cast<std::uint32_t>(cells); ++z) {
    for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(cells); ++x) {
      // Two cells a side give rows of 3 vertices, so the cell at x = 1, z = 1 starts at a = 4 and
      // uses 4, 5, 8 and 7.
      const std::uint32_t a = z * row + x;
      AddQuad(m, a, a + 1, a + row + 1, a + row);
    }
  }
  return m;
}

std::shared_ptr<Mesh> PrimitiveMesh(PrimitiveType type) {
  // Indexed by the enum's value, so a new type needs a larger array as well as a case below. The
  // cache keeps each mesh alive for the rest of the run, and a change made through one caller's
  // pointer shows for all.
  static std::shared_ptr<Mesh> cache[5];
  auto& slot = cache[static_cast<int>(type)];
  if (slot) return slot;
  switch (type) {
    case PrimitiveType::Box:
      slot = Mesh::Create(MakeBox(), "Box");
      break;
    case PrimitiveType::Sphere:
      slot = Mesh::Create(MakeSphere(), "Sphere");
      break;
    case PrimitiveType::Cylinder:
      slot = Mesh::Create(MakeCylinder(), "Cylinder");
      break;
    case PrimitiveType::Capsule:
      slot = Mesh::Create(MakeCapsule(), "Capsule");
      break;
    case PrimitiveType::Plane:
      slot = Mesh::Create(MakePlane(), "Plane");
      break;
  }
  return slot;
}

}  // namespace engine
