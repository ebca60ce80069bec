#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/render/frame_list.h"

namespace engine {

// Casters whose box centre is farther than this from the eye cast no shadow: the shadow map's
// texels go to what the player sees up close.
inline constexpr float kShadowReach = 80.0f;

// The light's orthographic view-projection, fitted around the boxes of the casters within reach
// of the eye, looking along the light's unit direction. Nothing when no caster is within reach.
std::optional<glm::mat4> FitShadowFrustum(const std::vector<ShadowCaster>& casters,
                                          const glm::vec3& eye, const glm::vec3& lightDirection);

}  // namespace engine
