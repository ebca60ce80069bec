#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/render/bounds.h"
#include "platform/render/mesh.h"

namespace engine {

class Material;
class ParticleSystem;
class Scene;

// One material's range of a mesh, placed in the world.
struct MeshDraw {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  Mesh::Submesh range;
  glm::mat4 model{1.0f};
  glm::mat3 normalMatrix{1.0f};
  float distance = 0.0f;  // from the eye to the centre of the renderer's world box
  float farReach = 0.0f;  // from the eye to the far side of the ball around that box
};

// A whole mesh drawn into the shadow map, whatever its materials.
struct ShadowCaster {
  const Mesh* mesh = nullptr;
  glm::mat4 model{1.0f};
  Bounds bounds;  // world box
};

// The directional light as the frame uses it: the scene's first active light, or a default one
// that lights the scene and casts no shadow.
struct FrameLight {
  glm::vec3 direction{0.0f, -1.0f, 0.0f};  // unit, the way the light travels
  glm::vec3 color{1.0f};                   // colour times intensity
  glm::vec3 skyAmbient{0.0f};
  glm::vec3 groundAmbient{0.0f};
  float shadowStrength = 0.0f;
  bool castsShadows = false;
};

// Everything one frame draws, taken from the scene before any drawing starts so that the passes
// never search the scene themselves.
struct FrameList {
  // Without a camera only the background (in the default camera's colours) and the overlay are
  // drawn, and every list below stays empty.
  bool hasCamera = false;
  glm::vec3 backgroundTop{0.0f};
  glm::vec3 backgroundBottom{0.0f};
  glm::vec3 eye{0.0f};
  glm::mat4 view{1.0f};
  glm::mat4 viewProjection{1.0f};
  glm::vec2 fog{0.0f};  // start, end
  FrameLight light;

  // Only the meshes whose world box reaches into the camera's view are drawn.
  std::vector<MeshDraw> opaque;             // by farReach, near to far; ties in scene order
  std::vector<MeshDraw> transparent;        // far to near; equally far ones in scene order
  std::vector<ShadowCaster> shadowCasters;  // seen or not
  std::vector<const ParticleSystem*> particleSystems;  // those with particles, far to near
};

// Refills frame from the scene's active camera, light, mesh renderers and particle systems,
// seen at the screen's aspect ratio. Renderers with no mesh, an empty mesh or inactive are left
// out, and those outside the camera's view draw nothing but their shadow; a material slot with no
// material, or past the mesh's ranges, draws nothing. The lists keep their storage from frame to
// frame.
void GatherFrame(const Scene& scene, float aspect, FrameList& frame);

}  // namespace engine
