#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace engine {

// The walkable surface of a scene as a set of convex polygons, each in one of 32 areas, with the
// one query the game needs: the nearest walkable point within a distance. Registered as a
// runtime service by whoever builds the walkable surface.
class NavMesh {
 public:
  static constexpr std::uint32_t kAllAreas = 0xFFFFFFFFu;

  // Adds a convex polygon given by its corners in order (three or more, about planar). Returns
  // false, adding nothing, for fewer than three corners or an area outside 0..31.
  bool AddPolygon(const std::vector<glm::vec3>& corners, int area = 0);
  void Clear() { triangles_.clear(); }
  bool empty() const { return triangles_.empty(); }

  // The walkable point nearest to point, when one lies within maxDistance in an area of the
  // mask; the first polygon added wins a tie.
  std::optional<glm::vec3> SamplePosition(const glm::vec3& point, float maxDistance,
                                          std::uint32_t areaMask = kAllAreas) const;

 private:
  struct Triangle {
    glm::vec3 a, b, c;
    int area;
  };
  std::vector<Triangle> triangles_;
};

}  // namespace engine
