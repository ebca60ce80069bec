#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/render/gl_program.h"

namespace engine {

// Clears the bound target and paints the vertical background gradient over all of it.
class BackgroundPass {
 public:
  ~BackgroundPass();

  // On failure returns false and sets error.
  bool Create(std::string& error);
  void Draw(const glm::vec3& top, const glm::vec3& bottom);

 private:
  GlProgram program_;
  struct {
    GLint top = -1, bottom = -1;
  } uniforms_;
  GLuint emptyVao_ = 0;  // the triangle's corners come from the vertex index alone
};

}  // namespace engine
