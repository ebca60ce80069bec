#pragma once

#include <GL/gl.h>

#include <array>
#include <glm/glm.hpp>
#include <memory>

#include "platform/render/bitmap.h"
#include "platform/render/gl_program.h"
#include "platform/render/render_quality.h"

namespace engine {

// The offscreen frame the passes draw into, as the quality asks: the 3D picture either in four
// samples a pixel (the overlay then joins it there, and the samples are resolved at the end), or
// in a plain picture, possibly smaller than the frame, that a filtering pass smooths and scales
// into the frame before the overlay is drawn at full size. The finished frame is a colour
// texture, shown in the window and read back for screenshots.
class FrameTarget {
 public:
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // Builds the filtering programs and learns how many samples the driver offers; fails with the
  // driver's message when a program cannot be made.
  static Result<std::unique_ptr<FrameTarget>> Create();
  // 4 when the last scene was multisampled, else 0.
  int samples() const { return layout_.samples; }

  // Makes the buffers for a width x height frame at this quality (keeping them when they already
  // are) and binds the 3D picture's, whose size in pixels it returns (the viewport is set).
  glm::ivec2 BeginScene(int width, int height, const RenderQuality& quality);
  // Finishes the 3D picture and binds what the overlay draws into, with a full-size viewport.
  void BeginOverlay();
  // Resolves what is left and copies the frame into the window's framebuffer.
  void Present();
  // The finished frame, rows from the top; false before anything was presented.
  bool Read(Bitmap& out) const;

 private:
  FrameTarget() = default;
  struct Layout {
    int width = 0, height = 0;  // of the frame
    int sceneWidth = 0, sceneHeight = 0;
    int samples = 0;        // of the 3D picture, which is then frame-sized
    bool separate = false;  // a plain 3D picture of its own, scaled into the frame
    bool smooth = false;    // the scaling pass also smooths its edges
    bool operator==(const Layout&) const = default;
  };
  void Allocate(const Layout& layout);
  void Free();

  // The smoothing pass, for a picture as large as the frame (0) or smaller (1).
  struct Filter {
    GlProgram program;
    GLint scene = -1, texel = -1, last = -1;
  };
  std::array<Filter, 2> filters_;
  GLuint emptyVao_ = 0;
  int maxSamples_ = 0;
  Layout layout_;
  bool presented_ = false;
  // The 3D picture: multisampled renderbuffers, or a colour texture and depth.
  GLuint sceneFbo_ = 0, sceneColor_ = 0, sceneDepth_ = 0, sceneTexture_ = 0;
  // The frame itself (with depth, for when the 3D picture is drawn straight into it).
  GLuint frameFbo_ = 0, frameColor_ = 0, frameDepth_ = 0;
};

}  // namespace engine
