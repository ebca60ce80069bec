#include "platform/render/shadow_pass.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/frame_list.h"
#include "platform/render/gl_shaders.h"
#include "platform/render/gl_uploads.h"
#include "platform/render/shadow_frustum.h"

namespace engine {

namespace {

constexpr int kShadowMapSize = 1024;

}  // namespace

ShadowPass::~ShadowPass() {
  glDeleteFramebuffers(1, &fbo_);
  glDeleteTextures(1, &depth_);
}

bool ShadowPass::Create(std::string& error) {
  if (!program_.Build("shadow", gl_shaders::kShadowVertex, gl_shaders::kShadowFragment, error))
    return false;
  uniforms_.lightViewProjection = program_.Location("uLightViewProjection");
  uniforms_.model = program_.Location("uModel");

  glGenTextures(1, &depth_);
  glBindTexture(GL_TEXTURE_2D, depth_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
               GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) error = "the shadow map framebuffer is incomplete";
  return complete;
}

ShadowMap ShadowPass::Draw(const FrameList& frame, GlUploads& uploads) {
  ShadowMap map;
  map.texture = depth_;
  map.texel = glm::vec2(1.0f / kShadowMapSize);
  if (!frame.hasCamera || !frame.light.castsShadows) return map;
  const auto lightViewProjection =
      FitShadowFrustum(frame.shadowCasters, frame.eye, frame.light.direction);
  if (!lightViewProjection) return map;
  map.drawn = true;
  map.lightViewProjection = *lightViewProjection;

  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_CULL_FACE);
  // Pushes the depths back a little so lit surfaces do not shadow themselves.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  program_.Use();
  glUniformMatrix4fv(uniforms_.lightViewProjection, 1, GL_FALSE,
                     glm::value_ptr(map.lightViewProjection));
  for (const ShadowCaster& caster : frame.shadowCasters) {
    const GLuint vao = uploads.MeshVertexArray(*caster.mesh);
    glUniformMatrix4fv(uniforms_.model, 1, GL_FALSE, glm::value_ptr(caster.model));
    glBindVertexArray(vao);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(caster.mesh->data().indices.size()),
                   GL_UNSIGNED_INT, nullptr);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  return map;
}

}  // namespace engine
