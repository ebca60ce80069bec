#pragma once

#include <string>
#include <vector>

#include "platform/render/gl_program.h"

namespace engine {

class GlUploads;
struct FrameList;
struct MeshDraw;
struct ShadowMap;

// Draws the frame's meshes lit by its light, shadowed by the shadow map and fogged towards the
// background: the opaque ones first, then the transparent ones blended over them.
class MeshPass {
 public:
  // On failure returns false and sets error.
  bool Create(std::string& error);
  // Sets what every mesh of the frame shares; the frame's target is bound, viewport w x h.
  void Begin(const FrameList& frame, const ShadowMap& shadow, int width, int height);
  void DrawOpaque(const std::vector<MeshDraw>& draws, GlUploads& uploads);
  // In the order given (far to near); they test depth but do not write it.
  void DrawTransparent(const std::vector<MeshDraw>& draws, GlUploads& uploads);

 private:
  void Draw(const MeshDraw& draw, GlUploads& uploads);

  GlProgram program_;
  struct {
    GLint viewProjection = -1, lightViewProjection = -1, cameraPosition = -1;
    GLint lightDirection = -1, lightColor = -1, skyAmbient = -1, groundAmbient = -1;
    GLint shadows = -1, shadowStrength = -1, shadowTexel = -1, shadowMap = -1;
    GLint backgroundTop = -1, backgroundBottom = -1, viewport = -1, fog = -1;
    GLint model = -1, normalMatrix = -1, color = -1, unlit = -1, rim = -1, gloss = -1;
  } uniforms_;
};

}  // namespace engine
