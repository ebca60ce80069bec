#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/render/gl_program.h"

namespace engine {

class GlUploads;
struct FrameList;
class Material;
struct MeshDraw;
struct ShadowMap;

// Draws the frame's meshes lit by its light, shadowed by the shadow map and fogged towards the
// background: the opaque ones first, then the transparent ones blended over them.
class MeshPass {
 public:
  MeshPass(const MeshPass&) = delete;
  MeshPass& operator=(const MeshPass&) = delete;

  // Fails with the driver's message when one of its programs cannot be made.
  static Result<std::unique_ptr<MeshPass>> Create();
  // Sets what every mesh of the frame shares; the frame's target is bound, viewport w x h.
  // shadowTaps (1, 4 or 9) is how many filtered comparisons soften each lit pixel's shadow.
  void Begin(const FrameList& frame, const ShadowMap& shadow, int shadowTaps, int width,
             int height);
  void DrawOpaque(const std::vector<MeshDraw>& draws, GlUploads& uploads);
  // In the order given (far to near); they test depth but do not write it. Other passes may
  // draw between the opaque and the transparent meshes.
  void DrawTransparent(const std::vector<MeshDraw>& draws, GlUploads& uploads);

 private:
  MeshPass() = default;

  struct Uniforms {
    GLint viewProjection = -1, lightViewProjection = -1, cameraPosition = -1;
    GLint lightDirection = -1, lightColor = -1, skyAmbient = -1, groundAmbient = -1;
    GLint shadows = -1, shadowStrength = -1, shadowTexel = -1, shadowMap = -1;
    GLint backgroundTop = -1, backgroundBottom = -1, viewport = -1, fog = -1;
    GLint model = -1, normalMatrix = -1, color = -1, unlit = -1, rim = -1, gloss = -1;
  };
  // The lit program compiled for one number of shadow taps.
  struct Variant {
    int shadowTaps = 0;
    GlProgram program;
    Uniforms uniforms;
  };
  // The depth, culling and program that the meshes draw with.
  void UseState() const;
  void Draw(const MeshDraw& draw, GlUploads& uploads);
  // At the start of a list of draws, where other passes may have changed what is bound.
  void ForgetBound();

  std::array<Variant, 3> variants_;  // 1, 4 and 9 taps
  const Variant* current_ = nullptr;
  GLuint shadowTexture_ = 0;
  GLuint boundVertexArray_ = 0;
  const Material* boundMaterial_ = nullptr;
};

}  // namespace engine
