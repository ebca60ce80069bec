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

  // Compiles and links; on failure returns false and sets error to the driver's log. defines
  // (lines such as "#define TAPS 4\n") go after the version line of both shaders, for variants
  // of one body: a software rasteriser runs every branch of a shader, taken or not, so choices
  // that stay the same for a whole frame are cheaper compiled in.
  bool Build(const char* name, const char* vertexBody, const char* fragmentBody, std::string& error,
             const std::string& defines = {});
  void Use() const { glUseProgram(id_); }
  // Asks the driver by name: for filling a pass's table of locations once the program is
  // built, never while drawing. -1 when the program has no such uniform.
  GLint Location(const char* uniform) const;

 private:
  GLuint id_ = 0;
};

}  // namespace engine
