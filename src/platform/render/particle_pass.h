#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/render/gl_program.h"

namespace engine {

struct FrameList;
struct Particle;
class ParticleSystem;

// Draws the frame's particle systems as camera-facing quads, blended over the meshes: systems far
// to near, and the particles of each far to near.
class ParticlePass {
 public:
  ~ParticlePass();
  ParticlePass(const ParticlePass&) = delete;
  ParticlePass& operator=(const ParticlePass&) = delete;

  // Fails with the driver's message when its program cannot be made.
  static Result<std::unique_ptr<ParticlePass>> Create();
  // Expects blending on and depth writes off, as the transparent meshes leave them.
  void Draw(const FrameList& frame);

 private:
  ParticlePass() = default;
  // Finds the uniforms and makes the vertex buffer.
  void Prepare();
  void FillVertices(const ParticleSystem& system, const glm::vec3& eye);

  GlProgram program_;
  struct {
    GLint viewProjection = -1, cameraRight = -1, cameraUp = -1;
  } uniforms_;
  GLuint vao_ = 0, vbo_ = 0;
  // Kept from frame to frame so that drawing allocates only when a system outgrows them.
  std::vector<const Particle*> order_;
  std::vector<float> vertices_;
};

}  // namespace engine
