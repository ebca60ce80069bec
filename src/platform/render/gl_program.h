#pragma once

#include <GL/gl.h>
#include <GL/glext.h>

#include <string>

namespace engine {

// A linked GLSL program.
class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links; on failure returns false and sets error to the driver's log.
  bool Build(const char* name, const char* vertexBody, const char* fragmentBody,
             std::string& error);
  void Use() const { glUseProgram(id_); }
  // Asks the driver by name: for filling a pass's table of locations once the program is
  // built, never while drawing. -1 when the program has no such uniform.
  GLint Location(const char* uniform) const;

 private:
  GLuint id_ = 0;
};

}  // namespace engine
