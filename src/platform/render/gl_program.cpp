#include "platform/render/gl_program.h"

#include <string_view>

namespace engine {

namespace {

std::string Header() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (version && std::string_view(version).find("OpenGL ES") != std::string_view::npos) {
    return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
  }
  return "#version 330 core\n";
}

GLuint Compile(GLenum kind, const std::string& source, std::string& error) {
  GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const char* name, const char* vertexBody, const char* fragmentBody,
                      std::string& error, const std::string& defines) {
  const std::string header = Header() + defines;
  GLuint vs = Compile(GL_VERTEX_SHADER, header + vertexBody, error);
  if (!vs) {
    error = std::string(name) + " vertex shader: " + error;
    return false;
  }
  GLuint fs = Compile(GL_FRAGMENT_SHADER, header + fragmentBody, error);
  if (!fs) {
    glDeleteShader(vs);
    error = std::string(name) + " fragment shader: " + error;
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    error = std::string(name) + " program: " + log;
    return false;
  }
  return true;
}

GLint GlProgram::Location(const char* uniform) const {
  return glGetUniformLocation(id_, uniform);
}

}  // namespace engine
