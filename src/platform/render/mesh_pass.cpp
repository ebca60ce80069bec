#include "platform/render/mesh_pass.h"

#include <cstdint>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/frame_list.h"
#include "platform/render/gl_shaders.h"
#include "platform/render/gl_uploads.h"
#include "platform/render/material.h"
#include "platform/render/shadow_pass.h"

namespace engine {

bool MeshPass::Create(std::string& error) {
  if (!program_.Build("lit", gl_shaders::kLitVertex, gl_shaders::kLitFragment, error)) return false;
  auto& u = uniforms_;
  u.viewProjection = program_.Location("uViewProjection");
  u.lightViewProjection = program_.Location("uLightViewProjection");
  u.cameraPosition = program_.Location("uCameraPosition");
  u.lightDirection = program_.Location("uLightDirection");
  u.lightColor = program_.Location("uLightColor");
  u.skyAmbient = program_.Location("uSkyAmbient");
  u.groundAmbient = program_.Location("uGroundAmbient");
  u.shadows = program_.Location("uShadows");
  u.shadowStrength = program_.Location("uShadowStrength");
  u.shadowTexel = program_.Location("uShadowTexel");
  u.shadowMap = program_.Location("uShadowMap");
  u.backgroundTop = program_.Location("uBackgroundTop");
  u.backgroundBottom = program_.Location("uBackgroundBottom");
  u.viewport = program_.Location("uViewport");
  u.fog = program_.Location("uFog");
  u.model = program_.Location("uModel");
  u.normalMatrix = program_.Location("uNormalMatrix");
  u.color = program_.Location("uColor");
  u.unlit = program_.Location("uUnlit");
  u.rim = program_.Location("uRim");
  u.gloss = program_.Location("uGloss");
  return true;
}

void MeshPass::Begin(const FrameList& frame, const ShadowMap& shadow, int width, int height) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // clockwise seen from the front, left-handed world
  program_.Use();
  const auto& u = uniforms_;
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
  glUniformMatrix4fv(u.lightViewProjection, 1, GL_FALSE,
                     glm::value_ptr(shadow.lightViewProjection));
  glUniform3fv(u.cameraPosition, 1, glm::value_ptr(frame.eye));
  glUniform3fv(u.lightDirection, 1, glm::value_ptr(frame.light.direction));
  glUniform3fv(u.lightColor, 1, glm::value_ptr(frame.light.color));
  glUniform3fv(u.skyAmbient, 1, glm::value_ptr(frame.light.skyAmbient));
  glUniform3fv(u.groundAmbient, 1, glm::value_ptr(frame.light.groundAmbient));
  glUniform1i(u.shadows, shadow.drawn ? 1 : 0);
  glUniform1f(u.shadowStrength, frame.light.shadowStrength);
  glUniform2fv(u.shadowTexel, 1, glm::value_ptr(shadow.texel));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, shadow.texture);
  glUniform1i(u.shadowMap, 0);
  glUniform3fv(u.backgroundTop, 1, glm::value_ptr(frame.backgroundTop));
  glUniform3fv(u.backgroundBottom, 1, glm::value_ptr(frame.backgroundBottom));
  glUniform2f(u.viewport, static_cast<float>(width), static_cast<float>(height));
  glUniform2fv(u.fog, 1, glm::value_ptr(frame.fog));
}

void MeshPass::DrawOpaque(const std::vector<MeshDraw>& draws, GlUploads& uploads) {
  for (const MeshDraw& draw : draws) Draw(draw, uploads);
}

void MeshPass::DrawTransparent(const std::vector<MeshDraw>& draws, GlUploads& uploads) {
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const MeshDraw& draw : draws) Draw(draw, uploads);
}

void MeshPass::Draw(const MeshDraw& draw, GlUploads& uploads) {
  const GLuint vao = uploads.MeshVertexArray(*draw.mesh);
  const auto& u = uniforms_;
  glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(draw.model));
  glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(draw.normalMatrix));
  glUniform4fv(u.color, 1, glm::value_ptr(draw.material->color()));
  glUniform1i(u.unlit, draw.material->shading == Shading::Unlit ? 1 : 0);
  glUniform1f(u.rim, draw.material->rim);
  glUniform1f(u.gloss, draw.material->glossiness);
  glBindVertexArray(vao);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.range.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(draw.range.firstIndex * sizeof(std::uint32_t)));
}

}  // namespace engine
