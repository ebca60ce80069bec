#include "platform/render/shadow_frustum.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

// A kept map may be at most this much wider than a fresh fit.
constexpr float kMostKeptGrowth = 1.15f;

}  // namespace

std::optional<ShadowVolume> FitShadowVolume(const std::vector<ShadowCaster>& casters,
                                            const glm::vec3& eye) {
  Bounds box;
  bool any = false;
  for (const ShadowCaster& caster : casters) {
    if (glm::distance(caster.bounds.center, eye) > kShadowReach) continue;
    if (!any)
      box = caster.bounds;
    else
      box.Encapsulate(caster.bounds);
    any = true;
  }
  if (!any) return std::nullopt;
  return ShadowVolume{box.center, std::max(glm::length(box.extents), 0.5f) + 0.5f, box};
}

glm::mat4 ShadowViewProjection(const ShadowVolume& volume, const glm::vec3& lightDirection) {
  const glm::vec3& dir = lightDirection;
  const float radius = volume.radius;
  const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::mat4 lightView = glm::lookAtLH(volume.center - dir * radius * 2.0f, volume.center, up);
  return glm::orthoLH_NO(-radius, radius, -radius, radius, 0.01f, radius * 4.0f) * lightView;
}

bool ShadowVolumeServes(const ShadowVolume& kept, const ShadowVolume& fitted) {
  if (kept.radius > fitted.radius * kMostKeptGrowth) return false;
  // The map's box (as seen from the light) holds the sphere, so a box of casters inside the
  // sphere is inside the map.
  const glm::vec3 lo = fitted.casters.min(), hi = fitted.casters.max();
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 p(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z);
    if (glm::distance(p, kept.center) > kept.radius) return false;
  }
  return true;
}

std::optional<glm::mat4> FitShadowFrustum(const std::vector<ShadowCaster>& casters,
                                          const glm::vec3& eye, const glm::vec3& lightDirection) {
  const auto volume = FitShadowVolume(casters, eye);
  if (!volume) return std::nullopt;
  return ShadowViewProjection(*volume, lightDirection);
}

}  // namespace engine
