/*
 * Turns particles into triangles on the CPU every frame and draws each system with one call.
 * Create builds the program and Prepare fixes the vertex layout; Draw takes the camera's axes from
 * the view matrix, and FillVertices sorts one system's particles and writes six vertices for each.
 * One buffer and two scratch vectors serve all systems, so a system must be uploaded and drawn
 * before the next is filled. Systems keep the order in which the frame lists them.
 */
#include "platform/render/particle_pass.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/frame_list.h"
#include "platform/render/gl_shaders.h"
#include "platform/render/particle_system.h"

namespace engine {

namespace {

// Per vertex: centre (3), corner (2), colour (4), size (1).
constexpr GLint kAttributeSizes[] = {3, 2, 4, 1};
// Must equal the sum of kAttributeSizes (3 + 2 + 4 + 1), since both the stride and the vertex
// count come from it.
constexpr int kFloatsPerVertex = 10;

}  // namespace

ParticlePass::~ParticlePass() {
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vbo_);
}

Result<std::unique_ptr<ParticlePass>> ParticlePass::Create() {
  using Made = Result<std::unique_ptr<ParticlePass>>;
  auto program =
      GlProgram::Build("particles", gl_shaders::kParticleVertex, gl_shaders::kParticleFragment);
  if (!program) return Made::Fail(program.error());
  std::unique_ptr<ParticlePass> pass(new ParticlePass());
  pass->program_ = std::move(program.value());
  pass->Prepare();
  return Made::Ok(std::move(pass));
}

void ParticlePass::Prepare() {
  uniforms_.viewProjection = program_.Location("uViewProjection");
  uniforms_.cameraRight = program_.Location("uCameraRight");
  uniforms_.cameraUp = program_.Location("uCameraUp");

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizei stride = kFloatsPerVertex * sizeof(float);
  // Counted in floats, not bytes: the four attributes start at 0, 3, 5 and 9.
  std::size_t offset = 0;
  for (GLuint i = 0; i < 4; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, kAttributeSizes[i], GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset * sizeof(float)));
    offset += static_cast<std::size_t>(kAttributeSizes[i]);
  }
  glBindVertexArray(0);
}

void ParticlePass::Draw(const FrameList& frame) {
  if (frame.particleSystems.empty()) return;
  glDisable(GL_CULL_FACE);
  program_.Use();
  glUniformMatrix4fv(uniforms_.viewProjection, 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
  const glm::mat4& view = frame.view;
  // glm indexes columns first, so this reads the first row of the view matrix, which is the
  // camera's right axis in world space; the next line reads the second row for up.
  const glm::vec3 right(view[0][0], view[1][0], view[2][0]);
  const glm::vec3 up(view[0][1], view[1][1], view[2][1]);
  glUniform3fv(uniforms_.cameraRight, 1, glm::value_ptr(right));
  glUniform3fv(uniforms_.cameraUp, 1, glm::value_ptr(up));
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  for (const ParticleSystem* system : frame.particleSystems) {
    FillVertices(*system, frame.eye);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / kFloatsPerVertex));
  }
}

// Two triangles a particle, far to near; a particle fades in quickly, then shrinks and fades out
// towards the end of its life.
void ParticlePass::FillVertices(const ParticleSystem& system, const glm::vec3& eye) {
  order_.clear();
  for (const Particle& particle : system.particles()) order_.push_back(&particle);
  // Sorts pointers, so the system's own list keeps its order. They are valid only while that list
  // is unchanged, and are collected anew on each call.
  std::sort(order_.begin(), order_.end(), [&](const Particle* a, const Particle* b) {
    return glm::distance(a->position, eye) > glm::distance(b->position, eye);
  });
  static constexpr float kCorners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
  vertices_.clear();
  for (const Particle* pt : order_) {
    // Emit keeps lifetime at 0.01 or more, so this never divides by zero. At t = 0.5 the fade-in
    // is complete (it ends at t = 0.125), alpha is 0.75 of the colour's and size is 0.8 of the
    // particle's.
    const float t = std::clamp(pt->age / pt->lifetime, 0.0f, 1.0f);
    const float fadeIn = std::min(1.0f, t * 8.0f);
    const float alpha = pt->color.a * fadeIn * (1.0f - t * t);
    const float size = pt->size * (1.0f - 0.4f * t);
    for (const auto& c : kCorners) {
      vertices_.insert(vertices_.end(), {pt->position.x, pt->position.y, pt->position.z, c[0], c[1],
                                         pt->color.r, pt->color.g, pt->color.b, alpha, size});
    }
  }
}

}  // namespace engine
