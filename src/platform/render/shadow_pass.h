#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/render/gl_program.h"

namespace engine {

class GlUploads;
struct FrameList;

// What the lit meshes read from the shadow pass.
struct ShadowMap {
  bool drawn = false;  // false: nothing casts a shadow this frame, the map holds nothing useful
  glm::mat4 lightViewProjection{1.0f};
  GLuint texture = 0;  // depth, compared on sampling
  glm::vec2 texel{0.0f};
};

// Draws the depth of the shadow casters, seen from the light, into a square depth texture.
class ShadowPass {
 public:
  ~ShadowPass();

  // On failure returns false and sets error.
  bool Create(std::string& error);
  // Draws when the frame has a camera, its light casts shadows and casters are within reach;
  // leaves the shadow framebuffer bound when it draws.
  ShadowMap Draw(const FrameList& frame, GlUploads& uploads);

 private:
  GlProgram program_;
  struct {
    GLint lightViewProjection = -1;
    GLint model = -1;
  } uniforms_;
  GLuint fbo_ = 0, depth_ = 0;
};

}  // namespace engine
