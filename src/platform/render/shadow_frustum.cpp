#include "platform/render/shadow_frustum.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

std::optional<glm::mat4> FitShadowFrustum(const std::vector<ShadowCaster>& casters,
                                          const glm::vec3& eye, const glm::vec3& lightDirection) {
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
  const glm::vec3& dir = lightDirection;
  const float radius = std::max(glm::length(box.extents), 0.5f) + 0.5f;
  const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::mat4 lightView = glm::lookAtLH(box.center - dir * radius * 2.0f, box.center, up);
  return glm::orthoLH_NO(-radius, radius, -radius, radius, 0.01f, radius * 4.0f) * lightView;
}

}  // namespace engine
