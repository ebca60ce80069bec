#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/render/bounds.h"
#include "platform/render/gl_program.h"
#include "platform/render/shadow_frustum.h"
#include "platform/render/shadow_redraw.h"

namespace engine {

class GlUploads;
class Mesh;
struct FrameList;

// What the lit meshes read from the shadow pass.
struct ShadowMap {
  bool drawn = false;  // false: nothing casts a shadow this frame, the map holds nothing useful
  glm::mat4 lightViewProjection{1.0f};
  GLuint texture = 0;  // depth, compared on sampling
  glm::vec2 texel{0.0f};
};

// Keeps the depth of the shadow casters, seen from the light, in a square depth texture. Most
// of a field stands still from frame to frame, so the map is kept: only the texels under casters
// that moved (where they were and where they are) are cleared and drawn again, with the casters
// that reach them. It is drawn whole when the light, the casters' volume, the list of casters or
// the map's size changes.
class ShadowPass {
 public:
  ~ShadowPass();
  ShadowPass(const ShadowPass&) = delete;
  ShadowPass& operator=(const ShadowPass&) = delete;

  // Fails with the driver's message when its program or its framebuffer cannot be made.
  static Result<std::unique_ptr<ShadowPass>> Create();
  // Brings the map up to date when the frame has a camera, its light casts shadows and casters
  // are within reach, in a map of mapSize texels a side; leaves the shadow framebuffer bound
  // when it draws.
  ShadowMap Draw(const FrameList& frame, GlUploads& uploads, int mapSize);
  ShadowRedraw lastRedraw() const { return lastRedraw_; }

 private:
  ShadowPass() = default;
  // A caster as the map holds it.
  struct Drawn {
    const Mesh* mesh = nullptr;
    int version = 0;
    std::size_t indices = 0;
    glm::mat4 model{1.0f};
    Bounds bounds;
    // The same mesh in the same place: it left the same depths.
    bool SameAs(const Drawn& other) const {
      return mesh == other.mesh && version == other.version && indices == other.indices &&
             model == other.model;
    }
  };
  // Texels [x0, x1) x [y0, y1) of the map; empty when x1 <= x0.
  struct TexelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    void Add(const TexelRect& r);
    bool Overlaps(const TexelRect& r) const;
  };

  void Allocate(int size);
  // The texels a world box covers in the map as it is now drawn, a little widened.
  TexelRect Footprint(const Bounds& box) const;

  GlProgram program_;
  struct {
    GLint lightViewProjection = -1;
    GLint model = -1;
  } uniforms_;
  GLuint fbo_ = 0, depth_ = 0;
  int size_ = 0;
  // What the map holds, when holds_.
  bool holds_ = false;
  ShadowVolume volume_;
  glm::vec3 lightDirection_{0.0f};
  glm::mat4 viewProjection_{1.0f};
  std::vector<Drawn> drawn_;
  ShadowRedraw lastRedraw_ = ShadowRedraw::Nothing;
};

}  // namespace engine
