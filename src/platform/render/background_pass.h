#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/render/gl_program.h"

namespace engine {

// Clears the bound target, and paints the vertical background gradient wherever the opaque
// meshes left the far depth: drawn after them, it shades only the pixels that show it.
class BackgroundPass {
 public:
  ~BackgroundPass();

  // On failure returns false and sets error.
  bool Create(std::string& error);
  // Clears colour (to bottom) and depth.
  void Clear(const glm::vec3& bottom);
  // Leaves depth testing on and depth writes off.
  void Draw(const glm::vec3& top, const glm::vec3& bottom);

 private:
  GlProgram program_;
  struct {
    GLint top = -1, bottom = -1;
  } uniforms_;
  GLuint emptyVao_ = 0;  // the triangle's corners come from the vertex index alone
};

}  // namespace engine
