/*
 * Compiles and links a GLSL program from two shader bodies and owns the resulting GL object. Build
 * puts the same header and defines before both bodies, compiles each, links them, and returns the
 * program or the log of the first step that failed. An id_ of 0 means no program, and a moved-from
 * object is left in that state.
 */
#include "platform/render/gl_program.h"

#include <string_view>
#include <utility>

namespace engine {

namespace {

std::string Header() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (version && std::string_view(version).find("OpenGL ES") != std::string_view::npos) {
    // ES has no default float precision in fragment shaders, so it has to be stated. The version
    // line comes first because GLSL allows only comments and white space before it.
    return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
  }
  return "#version 330 core\n";
}

// The compiled shader, or the driver's log.
Result<GLuint> Compile(GLenum kind, const std::string& source) {
  GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    return Result<GLuint>::Fail(log);
  }
  return Result<GLuint>::Ok(shader);
}

}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

GlProgram::GlProgram(GlProgram&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
  if (this != &other) {
    // The program held so far would leak if its id were just overwritten.
    if (id_) glDeleteProgram(id_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

Result<GlProgram> GlProgram::Build(const char* name, const char* vertexBody,
                                   const char* fragmentBody, const std::string& defines) {
  const std::string header = Header() + defines;
  const Result<GLuint> vs = Compile(GL_VERTEX_SHADER, header + vertexBody);
  if (!vs) return Result<GlProgram>::Fail(std::string(name) + " vertex shader: " + vs.error());
  const Result<GLuint> fs = Compile(GL_FRAGMENT_SHADER, header + fragmentBody);
  if (!fs) {
    glDeleteShader(vs.value());
    return Result<GlProgram>::Fail(std::string(name) + " fragment shader: " + fs.error());
  }
  GlProgram program(glCreateProgram());
  glAttachShader(program.id_, vs.value());
  glAttachShader(program.id_, fs.value());
  glLinkProgram(program.id_);
  // An attached shader is only flagged here; GL frees it once the program is deleted.
  glDeleteShader(vs.value());
  glDeleteShader(fs.value());
  GLint ok = 0;
  glGetProgramiv(program.id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program.id_, sizeof log, nullptr, log);
    // Returning destroys the local program object, which deletes the GL program that failed to
    // link.
    return Result<GlProgram>::Fail(std::string(name) + " program: " + log);
  }
  return Result<GlProgram>::Ok(std::move(program));
}

void GlProgram::Use() const {
  glUseProgram(id_);
}

GLint GlProgram::Location(const char* uniform) const {
  return glGetUniformLocation(id_, uniform);
}

}  // namespace engine
