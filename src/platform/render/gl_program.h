#pragma once

#include <GL/gl.h>
#include <GL/glext.h>

#include <string>

#include "platform/store/result.h"

namespace engine {

// A linked GLSL program. Owns the GL program; moving hands it over.
class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(GlProgram&& other) noexcept;
  GlProgram& operator=(GlProgram&& other) noexcept;

  // Compiles and links, or fails with the driver's log under the program's name ("lit fragment
  // shader: ..."): a driver may reject a shader on a player's machine. defines (lines such as
  // "#define TAPS 4\n") go after the version line of both shaders, for variants of one body: a
  // software rasteriser runs every branch of a shader, taken or not, so choices that stay the
  // same for a whole frame are cheaper compiled in.
  static Result<GlProgram> Build(const char* name, const char* vertexBody, const char* fragmentBody,
                                 const std::string& defines = {});
  void Use() const;
  // Asks the driver by name: for filling a pass's table of locations once the program is
  // built, never while drawing. -1 when the program has no such uniform.
  GLint Location(const char* uniform) const;

 private:
  explicit GlProgram(GLuint id) : id_(id) {}
  GLuint id_ = 0;
};

}  // namespace engine
