#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "platform/render/gl_program.h"

namespace engine {

// Clears the bound target, and paints the vertical background gradient wherever the opaque
// meshes left the far depth: drawn after them, it shades only the pixels that show it.
class BackgroundPass {
 public:
  ~BackgroundPass();
  BackgroundPass(const BackgroundPass&) = delete;
  BackgroundPass& operator=(const BackgroundPass&) = delete;

  // Fails with the driver's message when its program cannot be made.
  static Result<std::unique_ptr<BackgroundPass>> Create();
  // Clears colour (to bottom) and depth.
  void Clear(const glm::vec3& bottom);
  // Leaves depth testing on and depth writes off.
  void Draw(const glm::vec3& top, const glm::vec3& bottom);

 private:
  BackgroundPass() = default;
  GlProgram program_;
  struct {
    GLint top = -1, bottom = -1;
  } uniforms_;
  GLuint emptyVao_ = 0;  // the triangle's corners come from the vertex index alone
};

}  // namespace engine
