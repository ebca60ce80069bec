#pragma once

#include <memory>

#include "platform/render/gl_program.h"
#include "platform/render/overlay.h"

namespace engine {

class GlUploads;

// Draws the overlay's quads over the scene in screen pixels, in list order, blended.
class OverlayPass {
 public:
  ~OverlayPass();
  OverlayPass(const OverlayPass&) = delete;
  OverlayPass& operator=(const OverlayPass&) = delete;

  // Fails with the driver's message when its program cannot be made.
  static Result<std::unique_ptr<OverlayPass>> Create();
  // On a width x height target; leaves blending off and no vertex array bound.
  void Draw(const OverlayList& overlay, int width, int height, GlUploads& uploads);

 private:
  OverlayPass() = default;
  // Finds the uniforms and makes the unit square.
  void Prepare();
  GlProgram program_;
  struct {
    GLint texture = -1, transform = -1, rect = -1, color = -1, uv = -1, textured = -1;
    GLint shape = -1, radius = -1, fill = -1, fillOrigin = -1, fillClockwise = -1;
    GLint fillAmount = -1;
  } uniforms_;
  GLuint quadVao_ = 0, quadVbo_ = 0;  // the unit square, two triangles
};

}  // namespace engine
