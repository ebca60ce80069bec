/*
 * Renders the casters' depth from the light and redraws as little as it can. Draw fits a volume
 * around the casters, compares it, the light and each caster with the state recorded for the kept
 * map, and joins the changed texels into one rectangle. It then clears and draws inside that
 * rectangle, or over the whole map. The recorded volume, matrix and caster list must describe what
 * the texture holds, which is why replacing its storage drops holds_.
 */
#include "platform/render/shadow_pass.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/frame_list.h"
#include "platform/render/gl_shaders.h"
#include "platform/render/gl_uploads.h"
#include "platform/render/render_quality.h"

namespace engine {

namespace {

// Texels added around a box's footprint, so that rounding never leaves an edge texel stale.
constexpr int kFootprintMargin = 2;

}  // namespace

void ShadowPass::TexelRect::Add(const TexelRect& r) {
  // An empty rectangle still has corners, which would stretch the union towards them.
  if (r.empty()) return;
  if (empty()) {
    *this = r;
    return;
  }
  x0 = std::min(x0, r.x0);
  y0 = std::min(y0, r.y0);
  x1 = std::max(x1, r.x1);
  y1 = std::max(y1, r.y1);
}

bool ShadowPass::TexelRect::Overlaps(const TexelRect& r) const {
  // The ends are exclusive, so spans 0 to 4 and 4 to 8 share no texel.
  return !empty() && !r.empty() && x0 < r.x1 && r.x0 < x1 && y0 < r.y1 && r.y0 < y1;
}

ShadowPass::~ShadowPass() {
  glDeleteFramebuffers(1, &fbo_);
  glDeleteTextures(1, &depth_);
}

Result<std::unique_ptr<ShadowPass>> ShadowPass::Create() {
  using Made = Result<std::unique_ptr<ShadowPass>>;
  auto program = GlProgram::Build("shadow", gl_shaders::kShadowVertex, gl_shaders::kShadowFragment);
  if (!program) return Made::Fail(program.error());
  // The pass owns its GL names from here on, so an early return below frees them through the
  // destructor.
  std::unique_ptr<ShadowPass> pass(new ShadowPass());
  pass->program_ = std::move(program.value());
  pass->uniforms_.lightViewProjection = pass->program_.Location("uLightViewProjection");
  pass->uniforms_.model = pass->program_.Location("uModel");
  glGenTextures(1, &pass->depth_);
  glGenFramebuffers(1, &pass->fbo_);
  pass->Allocate(kRenderQualities[kHighestQuality].shadowMapSize);
  glBindFramebuffer(GL_FRAMEBUFFER, pass->fbo_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) return Made::Fail("the shadow map framebuffer is incomplete");
  return Made::Ok(std::move(pass));
}

void ShadowPass::Allocate(int size) {
  size_ = size;
  // New storage has no defined depths, so the next draw has to be a whole one.
  holds_ = false;
  glBindTexture(GL_TEXTURE_2D, depth_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Sampling yields the result of comparing a reference depth with the stored one, passing when it
  // is less or equal, instead of the depth itself.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  const GLenum none = GL_NONE;
  // There is no colour attachment, so colour drawing and reading are both switched off for this
  // framebuffer.
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowPass::TexelRect ShadowPass::Footprint(const Bounds& box) const {
  glm::vec2 lo(1e30f), hi(-1e30f);
  const glm::vec3 a = box.min(), b = box.max();
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec4 p(corner & 1 ? b.x : a.x, corner & 2 ? b.y : a.y, corner & 4 ? b.z : a.z, 1);
    const glm::vec4 clip = viewProjection_ * p;  // orthographic: w stays 1
    // Maps clip -1..1 to 0..size_: in a map of 1024, a clip x of 0.5 lands on texel 768.
    const glm::vec2 texel = (glm::vec2(clip) * 0.5f + 0.5f) * static_cast<float>(size_);
    lo = glm::min(lo, texel);
    hi = glm::max(hi, texel);
  }
  // Clamping comes before the cast and keeps the rectangle on the map; a box wholly to one side,
  // beyond the margin, collapses to an empty one. A span from 10.3 to 20.1 becomes 8 to 23.
  const auto edge = [this](float t, int margin) {
    return static_cast<int>(
        std::clamp(t + static_cast<float>(margin), 0.0f, static_cast<float>(size_)));
  };
  TexelRect r;
  r.x0 = edge(std::floor(lo.x), -kFootprintMargin);
  r.y0 = edge(std::floor(lo.y), -kFootprintMargin);
  r.x1 = edge(std::ceil(hi.x), kFootprintMargin);
  r.y1 = edge(std::ceil(hi.y), kFootprintMargin);
  return r;
}

ShadowMap ShadowPass::Draw(const FrameList& frame, GlUploads& uploads, int mapSize) {
  lastRedraw_ = ShadowRedraw::Nothing;
  if (mapSize != size_) Allocate(mapSize);
  ShadowMap map;
  map.texture = depth_;
  map.texel = glm::vec2(1.0f / static_cast<float>(size_));
  // Both early returns hand back drawn as false but leave the kept map and its records alone, so a
  // later frame can still reuse them.
  if (!frame.hasCamera || !frame.light.castsShadows) return map;
  const auto fitted = FitShadowVolume(frame.shadowCasters, frame.eye);
  if (!fitted) return map;

  const std::vector<ShadowCaster>& casters = frame.shadowCasters;
  // Equal list sizes are needed for more than change detection: the loop below pairs drawn_[i]
  // with casters[i].
  bool whole = !holds_ || frame.light.direction != lightDirection_ ||
               !ShadowVolumeServes(volume_, *fitted) || drawn_.size() != casters.size();
  if (whole) {
    // Only a whole redraw may replace the volume and matrix; a region must be drawn with the
    // matrix that the rest of the map was drawn with.
    volume_ = *fitted;
    lightDirection_ = frame.light.direction;
    viewProjection_ = ShadowViewProjection(volume_, lightDirection_);
  }
  map.drawn = true;
  map.lightViewProjection = viewProjection_;

  // Where casters moved, or changed their mesh: the texels under them before and after.
  TexelRect dirty;
  if (whole) drawn_.clear();
  for (std::size_t i = 0; i < casters.size(); ++i) {
    const ShadowCaster& c = casters[i];
    const Drawn now{c.mesh, c.mesh->version(), c.mesh->data().indices.size(), c.model, c.bounds};
    if (whole) {
      drawn_.push_back(now);
    } else if (!drawn_[i].SameAs(now)) {
      // The old place is cleared of the depth left there, and the new place receives it. Both use
      // the same matrix, as it hasn't changed on this path.
      dirty.Add(Footprint(drawn_[i].bounds));
      dirty.Add(Footprint(c.bounds));
      drawn_[i] = now;
    }
  }
  // Nothing visible to the map changed, so it is returned as usable with no GL drawing, and
  // lastRedraw_ stays Nothing.
  if (!whole && dirty.empty()) return map;
  // Past about half the map a region saves little over drawing it whole.
  const long long dirtyArea = static_cast<long long>(dirty.x1 - dirty.x0) * (dirty.y1 - dirty.y0);
  // In a map of 1024, a region of 800 by 700 doubles to 1,120,000, above 1,048,576, so the whole
  // map is drawn.
  if (!whole && dirtyArea * 2 > static_cast<long long>(size_) * size_) whole = true;
  holds_ = true;
  lastRedraw_ = whole ? ShadowRedraw::Whole : ShadowRedraw::Region;

  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, size_, size_);
  glEnable(GL_DEPTH_TEST);
  // glClear obeys the depth mask, so writes must be on before the clear.
  glDepthMask(GL_TRUE);
  if (!whole) {
    // The scissor limits the clear as well as the draws, which preserves the depths outside the
    // region.
    glEnable(GL_SCISSOR_TEST);
    glScissor(dirty.x0, dirty.y0, dirty.x1 - dirty.x0, dirty.y1 - dirty.y0);
  }
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_CULL_FACE);
  // Pushes the depths back a little so lit surfaces do not shadow themselves.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  program_.Use();
  glUniformMatrix4fv(uniforms_.lightViewProjection, 1, GL_FALSE,
                     glm::value_ptr(map.lightViewProjection));
  for (const ShadowCaster& caster : casters) {
    // Casters that stood still are drawn too where they reach into the region, because the clear
    // removed their depths there.
    if (!whole && !dirty.Overlaps(Footprint(caster.bounds))) continue;
    const GLuint vao = uploads.MeshVertexArray(*caster.mesh);
    glUniformMatrix4fv(uniforms_.model, 1, GL_FALSE, glm::value_ptr(caster.model));
    glBindVertexArray(vao);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(caster.mesh->data().indices.size()),
                   GL_UNSIGNED_INT, nullptr);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  // A scissor left on would clip whatever is drawn after this pass.
  glDisable(GL_SCISSOR_TEST);
  return map;
}

}  // namespace engine
