/*
 * Draws the frame's meshes with the lit program, in one of three variants that differ in how many
 * shadow samples they take. Begin picks the variant and sends everything that is the same for the
 * whole frame; DrawOpaque and DrawTransparent then send only what changes from draw to draw. Begin
 * has to come first in a frame, and DrawOpaque relies on the GL state and program it leaves set.
 */
#include "platform/render/mesh_pass.h"

#include <cstdint>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/frame_list.h"
#include "platform/render/gl_shaders.h"
#include "platform/render/gl_uploads.h"
#include "platform/render/material.h"
#include "platform/render/shadow_pass.h"

namespace engine {

Result<std::unique_ptr<MeshPass>> MeshPass::Create() {
  using Made = Result<std::unique_ptr<MeshPass>>;
  // Ascending order matters: Begin keeps the last variant that fits.
  constexpr std::array<int, 3> kTaps{1, 4, 9};
  std::unique_ptr<MeshPass> pass(new MeshPass());
  for (std::size_t i = 0; i < kTaps.size(); ++i) {
    Variant& v = pass->variants_[i];
    v.shadowTaps = kTaps[i];
    const std::string defines = "#define SHADOW_TAPS " + std::to_string(v.shadowTaps) + "\n";
    auto built = GlProgram::Build("lit", gl_shaders::kLitVertex, gl_shaders::kLitFragment, defines);
    if (!built) return Made::Fail(built.error());
    v.program = std::move(built.value());
    const GlProgram& program = v.program;
    // Locations belong to one linked program, so each variant has its own set.
    Uniforms& u = v.uniforms;
    u.viewProjection = program.Location("uViewProjection");
    u.lightViewProjection = program.Location("uLightViewProjection");
    u.cameraPosition = program.Location("uCameraPosition");
    u.lightDirection = program.Location("uLightDirection");
    u.lightColor = program.Location("uLightColor");
    u.skyAmbient = program.Location("uSkyAmbient");
    u.groundAmbient = program.Location("uGroundAmbient");
    u.shadows = program.Location("uShadows");
    u.shadowStrength = program.Location("uShadowStrength");
    u.shadowTexel = program.Location("uShadowTexel");
    u.shadowMap = program.Location("uShadowMap");
    u.backgroundTop = program.Location("uBackgroundTop");
    u.backgroundBottom = program.Location("uBackgroundBottom");
    u.viewport = program.Location("uViewport");
    u.fog = program.Location("uFog");
    u.model = program.Location("uModel");
    u.normalMatrix = program.Location("uNormalMatrix");
    u.color = program.Location("uColor");
    u.unlit = program.Location("uUnlit");
    u.rim = program.Location("uRim");
    u.gloss = program.Location("uGloss");
  }
  // Points into the pass itself, which stays where it is on the heap when the unique_ptr is moved.
  pass->current_ = &pass->variants_.back();
  return Made::Ok(std::move(pass));
}

void MeshPass::Begin(const FrameList& frame, const ShadowMap& shadow, int shadowTaps, int width,
                     int height) {
  // The variant with the most taps that does not exceed what was asked.
  current_ = &variants_.front();
  // A request for 5 taps gets 4, and one below 1 still gets the single-tap variant set above.
  for (const Variant& v : variants_) {
    if (v.shadowTaps <= shadowTaps) current_ = &v;
  }
  // Makes the program current, which the glUniform calls below depend on.
  UseState();
  const Uniforms& u = current_->uniforms;
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
  glUniformMatrix4fv(u.lightViewProjection, 1, GL_FALSE,
                     glm::value_ptr(shadow.lightViewProjection));
  glUniform3fv(u.cameraPosition, 1, glm::value_ptr(frame.eye));
  glUniform3fv(u.lightDirection, 1, glm::value_ptr(frame.light.direction));
  glUniform3fv(u.lightColor, 1, glm::value_ptr(frame.light.color));
  glUniform3fv(u.skyAmbient, 1, glm::value_ptr(frame.light.skyAmbient));
  glUniform3fv(u.groundAmbient, 1, glm::value_ptr(frame.light.groundAmbient));
  // With 0 the shader returns full light before it reads the map, so the map's contents do not
  // matter then.
  glUniform1i(u.shadows, shadow.drawn ? 1 : 0);
  glUniform1f(u.shadowStrength, frame.light.shadowStrength);
  glUniform2fv(u.shadowTexel, 1, glm::value_ptr(shadow.texel));
  glActiveTexture(GL_TEXTURE0);
  shadowTexture_ = shadow.texture;
  glBindTexture(GL_TEXTURE_2D, shadow.texture);
  glUniform1i(u.shadowMap, 0);
  glUniform3fv(u.backgroundTop, 1, glm::value_ptr(frame.backgroundTop));
  glUniform3fv(u.backgroundBottom, 1, glm::value_ptr(frame.backgroundBottom));
  // Must be the size of the target being drawn to, because the fog divides gl_FragCoord.y by it to
  // find the background colour behind a pixel.
  glUniform2f(u.viewport, static_cast<float>(width), static_cast<float>(height));
  glUniform2fv(u.fog, 1, glm::value_ptr(frame.fog));
}

void MeshPass::UseState() const {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // clockwise seen from the front, left-handed world
  current_->program.Use();
}

void MeshPass::DrawOpaque(const std::vector<MeshDraw>& draws, GlUploads& uploads) {
  glDepthMask(GL_TRUE);
  ForgetBound();
  for (const MeshDraw& draw : draws) Draw(draw, uploads);
}

void MeshPass::DrawTransparent(const std::vector<MeshDraw>& draws, GlUploads& uploads) {
  // Other passes may have drawn since the opaque meshes, so state, program and shadow texture are
  // set again. The uniforms from Begin are stored in the program and still hold.
  UseState();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: drawing 0.5 over 1 gives 0.5
  // + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Transparent surfaces are tested against depth but do not write it, so one cannot hide another.
  // The mask and the blending stay set on return; a later depth clear needs the mask open again.
  glDepthMask(GL_FALSE);
  ForgetBound();
  for (const MeshDraw& draw : draws) Draw(draw, uploads);
}

// What Draw remembers holds only within one list: other code may bind its own vertex array in
// between, and a material may change while its address stays the same. Neither 0 nor null matches
// a real draw, so the first one sends everything.
void MeshPass::ForgetBound() {
  boundVertexArray_ = 0;
  boundMaterial_ = nullptr;
}

void MeshPass::Draw(const MeshDraw& draw, GlUploads& uploads) {
  const Uniforms& u = current_->uniforms;
  glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(draw.model));
  glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(draw.normalMatrix));
  // Neighbouring draws often share a material and a mesh; the driver checks every change of
  // state it is sent, so what is already set is not sent again.
  if (draw.material != boundMaterial_) {
    boundMaterial_ = draw.material;
    glUniform4fv(u.color, 1, glm::value_ptr(draw.material->color()));
    glUniform1i(u.unlit, draw.material->shading == Shading::Unlit ? 1 : 0);
    glUniform1f(u.rim, draw.material->rim);
    glUniform1f(u.gloss, draw.material->glossiness);
  }
  // May upload the mesh, which leaves vertex array 0 bound. That is harmless on a mesh's first
  // draw in a list, as its name then differs from the remembered one and is bound below.
  const GLuint vao = uploads.MeshVertexArray(*draw.mesh);
  if (vao != boundVertexArray_) {
    boundVertexArray_ = vao;
    glBindVertexArray(vao);
  }
  // The last argument is a byte offset into the bound index buffer: a first index of 6 becomes 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.range.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(draw.range.firstIndex * sizeof(std::uint32_t)));
}

}  // namespace engine
