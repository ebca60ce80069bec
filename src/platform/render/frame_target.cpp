/*
 * Holds the offscreen buffers of a frame and moves the picture through them to the window. A frame
 * runs BeginScene, BeginOverlay and Present in that order, all steered by the layout_ that
 * BeginScene settles. With samples, scene and overlay share a multisampled buffer that Present
 * resolves; a separate scene picture is filtered or blitted into the frame by BeginOverlay;
 * otherwise everything is drawn straight into the frame. Read copies from the frame texture, not
 * from the window.
 */
#include "platform/render/frame_target.h"

#include <GL/glext.h>

#include <algorithm>
#include <cmath>

#include "platform/render/gl_shaders.h"

namespace engine {

namespace {

constexpr int kSamples = 4;

GLuint ColorTexture(int width, int height, GLint filter) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter needs mipmaps, and this texture has only level 0, so it could not
  // be sampled with that filter.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

GLuint Renderbuffer(GLenum format, int samples, int width, int height) {
  GLuint buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  if (samples > 0) {
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  } else {
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  }
  return buffer;
}

}  // namespace

// The GL context must still be current here. Names that are still 0, as after a failed Create, are
// ignored by the glDelete calls.
FrameTarget::~FrameTarget() {
  Free();
  glDeleteVertexArrays(1, &emptyVao_);
}

Result<std::unique_ptr<FrameTarget>> FrameTarget::Create() {
  using Made = Result<std::unique_ptr<FrameTarget>>;
  std::unique_ptr<FrameTarget> target(new FrameTarget());
  for (std::size_t i = 0; i < target->filters_.size(); ++i) {
    Filter& f = target->filters_[i];
    // Filter 0 is compiled for a scene as large as the frame, filter 1 for other sizes;
    // BeginOverlay picks by the same index.
    const std::string defines = i == 0 ? "#define SAME_SIZE 1\n" : "#define SAME_SIZE 0\n";
    auto built = GlProgram::Build("frame filter", gl_shaders::kFrameFilterVertex,
                                  gl_shaders::kFrameFilterFragment, defines);
    if (!built) return Made::Fail(built.error());
    f.program = std::move(built.value());
    f.scene = f.program.Location("uScene");
    f.texel = f.program.Location("uTexel");
    f.last = f.program.Location("uLast");
  }
  glGenVertexArrays(1, &target->emptyVao_);
  glGetIntegerv(GL_MAX_SAMPLES, &target->maxSamples_);
  return Made::Ok(std::move(target));
}

void FrameTarget::Free() {
  glDeleteFramebuffers(1, &sceneFbo_);
  glDeleteRenderbuffers(1, &sceneColor_);
  glDeleteRenderbuffers(1, &sceneDepth_);
  glDeleteTextures(1, &sceneTexture_);
  glDeleteFramebuffers(1, &frameFbo_);
  glDeleteTextures(1, &frameColor_);
  glDeleteRenderbuffers(1, &frameDepth_);
  // Back to 0, so that a second Free cannot delete newer objects to which GL has given the same
  // names.
  sceneFbo_ = sceneColor_ = sceneDepth_ = sceneTexture_ = 0;
  frameFbo_ = frameColor_ = frameDepth_ = 0;
  layout_ = Layout{};
}

void FrameTarget::Allocate(const Layout& layout) {
  Free();
  layout_ = layout;
  glGenFramebuffers(1, &frameFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, frameFbo_);
  frameColor_ = ColorTexture(layout.width, layout.height, GL_NEAREST);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameColor_, 0);
  // The scene is drawn straight into the frame, which then needs a depth buffer of its own.
  // sceneFbo_ stays 0, and BeginScene takes that as the sign to bind frameFbo_.
  if (layout.samples == 0 && !layout.separate) {
    frameDepth_ = Renderbuffer(GL_DEPTH_COMPONENT24, 0, layout.width, layout.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, frameDepth_);
    return;
  }
  glGenFramebuffers(1, &sceneFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
  if (layout.samples > 0) {
    sceneColor_ = Renderbuffer(GL_RGBA8, layout.samples, layout.sceneWidth, layout.sceneHeight);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColor_);
  } else {
    sceneTexture_ = ColorTexture(layout.sceneWidth, layout.sceneHeight, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneTexture_, 0);
  }
  sceneDepth_ =
      Renderbuffer(GL_DEPTH_COMPONENT24, layout.samples, layout.sceneWidth, layout.sceneHeight);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);
}

glm::ivec2 FrameTarget::BeginScene(int width, int height, const RenderQuality& quality) {
  Layout want;
  want.width = width;
  want.height = height;
  // Drivers that offer fewer than two samples get none.
  const int offered = std::min(kSamples, maxSamples_);
  want.samples = quality.antiAliasing == AntiAliasing::Msaa4 && offered >= 2 ? offered : 0;
  // Samples are resolved at the frame's size, so a multisampled picture is never scaled.
  const float scale = want.samples ? 1.0f : std::clamp(quality.resolutionScale, 0.25f, 1.0f);
  // A 1280 x 720 frame at scale 0.5 gets a 640 x 360 scene; the floor of 1 keeps a tiny frame from
  // rounding to no pixels.
  want.sceneWidth = std::max(1, static_cast<int>(std::lround(width * scale)));
  want.sceneHeight = std::max(1, static_cast<int>(std::lround(height * scale)));
  want.smooth = want.samples == 0 && quality.antiAliasing == AntiAliasing::Fxaa;
  // Smoothing needs a picture of its own even at full scale, because a shader must not sample the
  // texture it is drawing into.
  want.separate = want.samples == 0 && (want.smooth || scale < 1.0f);
  if (!(want == layout_)) Allocate(want);
  glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_ ? sceneFbo_ : frameFbo_);
  glViewport(0, 0, layout_.sceneWidth, layout_.sceneHeight);
  return {layout_.sceneWidth, layout_.sceneHeight};
}

void FrameTarget::BeginOverlay() {
  if (!layout_.separate) return;  // the overlay joins the 3D picture where it is
  glBindFramebuffer(GL_FRAMEBUFFER, frameFbo_);
  glViewport(0, 0, layout_.width, layout_.height);
  // Without smoothing, a linear blit does the scaling. Only the read binding moves to the scene
  // for it; binding GL_FRAMEBUFFER afterwards points both reading and drawing at the frame.
  if (!layout_.smooth) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo_);
    glBlitFramebuffer(0, 0, layout_.sceneWidth, layout_.sceneHeight, 0, 0, layout_.width,
                      layout_.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo_);
    return;
  }
  // The filter's triangle has to replace what is in the frame: blending would mix in the old
  // contents, and culling could drop the triangle.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  const bool sameSize =
      layout_.sceneWidth == layout_.width && layout_.sceneHeight == layout_.height;
  const Filter& f = filters_[sameSize ? 0 : 1];
  f.program.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, sceneTexture_);
  glUniform1i(f.scene, 0);
  glUniform2f(f.texel, 1.0f / static_cast<float>(layout_.sceneWidth),
              1.0f / static_cast<float>(layout_.sceneHeight));
  glUniform2i(f.last, layout_.sceneWidth - 1, layout_.sceneHeight - 1);
  // Core profile draws need a vertex array bound, even one with no attributes.
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void FrameTarget::Present() {
  const int w = layout_.width, h = layout_.height;
  // A multisample resolve needs source and target rectangles of equal size, which holds because a
  // multisampled scene is frame-sized. Resolving into the frame texture first leaves the finished
  // picture there for Read.
  if (layout_.samples) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameFbo_);
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frameFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  presented_ = true;
}

bool FrameTarget::Read(Bitmap& out) const {
  if (!presented_) return false;
  const int w = layout_.width, h = layout_.height;
  Bitmap raw(w, h);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frameFbo_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.rgba.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // GL rows run bottom-up; bitmaps top-down.
  out = Bitmap(w, h);
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  // With h = 3, output row 0 comes from GL row 2 and output row 2 from GL row 0.
  for (int y = 0; y < h; ++y) {
    std::copy_n(&raw.rgba[static_cast<std::size_t>(h - 1 - y) * row], row,
                &out.rgba[static_cast<std::size_t>(y) * row]);
  }
  return true;
}

}  // namespace engine
