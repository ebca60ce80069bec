#pragma once

#include <GL/gl.h>

#include "platform/render/bitmap.h"

namespace engine {

// The offscreen frame the passes draw into: multisampled where the driver allows, resolved into
// a plain colour texture that is shown in the window and read back for screenshots.
class FrameTarget {
 public:
  FrameTarget() = default;
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // Picks the sample count (4, or none where the driver offers fewer than 2).
  void Create();
  int samples() const { return samples_; }

  // Makes the frame width x height (keeping it when it already is) and draws into it.
  void Bind(int width, int height);
  // Resolves the samples and copies the frame into the window's framebuffer.
  void Present();
  // The resolved frame, rows from the top; false before anything was presented.
  bool Read(Bitmap& out) const;

 private:
  void Allocate(int width, int height);
  void Free();

  int samples_ = 0;
  int width_ = 0, height_ = 0;
  bool presented_ = false;
  GLuint msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
  GLuint resolveFbo_ = 0, resolveColor_ = 0, resolveDepth_ = 0;
};

}  // namespace engine
