#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/render/frame_list.h"

namespace engine {

// Casters whose box centre is farther than this from the eye cast no shadow: the shadow map's
// texels go to what the player sees up close.
inline constexpr float kShadowReach = 80.0f;

// The sphere a shadow map covers, around the boxes of the casters within reach of the eye.
struct ShadowVolume {
  glm::vec3 center{0.0f};
  float radius = 0.0f;
  Bounds casters;  // the box it was fitted around
};

// The volume around the casters within reach of the eye; nothing when none is.
std::optional<ShadowVolume> FitShadowVolume(const std::vector<ShadowCaster>& casters,
                                            const glm::vec3& eye);
// The light's orthographic view-projection around the volume, looking along the light's unit
// direction.
glm::mat4 ShadowViewProjection(const ShadowVolume& volume, const glm::vec3& lightDirection);
// Whether a map drawn for kept still serves casters that fit as fitted: it holds all of their
// box and is not much larger than a fresh fit, so that its texels stay about as fine. A map
// that is kept need not be redrawn where nothing moved.
bool ShadowVolumeServes(const ShadowVolume& kept, const ShadowVolume& fitted);

// FitShadowVolume and ShadowViewProjection in one.
std::optional<glm::mat4> FitShadowFrustum(const std::vector<ShadowCaster>& casters,
                                          const glm::vec3& eye, const glm::vec3& lightDirection);

}  // namespace engine
