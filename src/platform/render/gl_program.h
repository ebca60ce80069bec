#pragma once

#include <GL/gl.h>
#include <GL/glext.h>

#include <string>
#include <unordered_map>

namespace engine {

// A linked GLSL program with cached uniform locations.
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
  GLint Location(const char* uniform);

 private:
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine
