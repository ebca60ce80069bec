/*
 * Keeps the walkable surface as a flat list of triangles and answers a query by trying them in
 * turn. AddPolygon cuts polygons into triangles, and SamplePosition keeps the nearest
 * ClosestOnTriangle result among the areas in the mask.
 */
#include "platform/navigation/nav_mesh.h"

namespace engine {

namespace {

// The point of triangle abc nearest to p (by the triangle's Voronoi regions).
glm::vec3 ClosestOnTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b,
                            const glm::vec3& c) {
  const glm::vec3 ab = b - a, ac = c - a, ap = p - a;
  const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
  if (d1 <= 0.0f && d2 <= 0.0f) return a;
  const glm::vec3 bp = p - b;
  const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
  if (d3 >= 0.0f && d4 <= d3) return b;
  // vc, vb and va are the unscaled weights of c, b and a. One at or below zero puts p on or beyond
  // the edge opposite that corner. With d1 = 3 and d3 = -1 the nearest point is 3/4 of the way
  // from a to b.
  const float vc = d1 * d4 - d3 * d2;
  if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
  const glm::vec3 cp = p - c;
  const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
  if (d6 >= 0.0f && d5 <= d6) return c;
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) {
    return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  }
  const float denom = 1.0f / (va + vb + vc);
  return a + ab * (vb * denom) + ac * (vc * denom);
}

}  // namespace

bool NavMesh::AddPolygon(const std::vector<glm::vec3>& corners, int area) {
  // The area becomes a bit position in a 32-bit mask, so it must stay within 0..31.
  if (corners.size() < 3 || area < 0 || area > 31) return false;
  // A fan around corner 0: five corners give (0,1,2), (0,2,3) and (0,3,4). It covers the polygon
  // exactly only when that is convex.
  for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
    triangles_.push_back({corners[0], corners[i], corners[i + 1], area});
  }
  return true;
}

std::optional<glm::vec3> NavMesh::SamplePosition(const glm::vec3& point, float maxDistance,
                                                 std::uint32_t areaMask) const {
  std::optional<glm::vec3> best;
  float bestDistance2 = maxDistance * maxDistance;
  // Squaring would turn a distance of -2 into a limit of 4, so negatives leave early.
  if (maxDistance < 0.0f) return best;
  for (const Triangle& t : triangles_) {
    if ((areaMask & (1u << t.area)) == 0) continue;
    const glm::vec3 q = ClosestOnTriangle(point, t.a, t.b, t.c);
    const glm::vec3 d = q - point;
    const float distance2 = glm::dot(d, d);
    // The first hit may lie exactly at the limit; later ones must be strictly nearer, which keeps
    // the earlier triangle on a tie.
    if (distance2 <= bestDistance2 && (!best || distance2 < bestDistance2)) {
      best = q;
      bestDistance2 = distance2;
    }
  }
  return best;
}

}  // namespace engine
