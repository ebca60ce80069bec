/*
 * Paints a list of plain or textured quads by drawing one shared unit square per quad, with all
 * that differs between quads sent as uniforms. Create builds the program first and then the pass,
 * whose Prepare looks up the uniform locations and uploads the square that Draw relies on. Nothing
 * is sorted, so a later quad covers an earlier one. The GL context must be current from creation
 * to destruction.
 */
#include "platform/render/overlay_pass.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/gl_shaders.h"
#include "platform/render/gl_uploads.h"
#include "platform/render/texture.h"

namespace engine {

OverlayPass::~OverlayPass() {
  glDeleteVertexArrays(1, &quadVao_);
  glDeleteBuffers(1, &quadVbo_);
}

Result<std::unique_ptr<OverlayPass>> OverlayPass::Create() {
  using Made = Result<std::unique_ptr<OverlayPass>>;
  auto program =
      GlProgram::Build("overlay", gl_shaders::kOverlayVertex, gl_shaders::kOverlayFragment);
  // The pass does not exist yet here, so a failure leaves no vertex array or buffer to release.
  if (!program) return Made::Fail(program.error());
  std::unique_ptr<OverlayPass> pass(new OverlayPass());
  pass->program_ = std::move(program.value());
  pass->Prepare();
  return Made::Ok(std::move(pass));
}

void OverlayPass::Prepare() {
  auto& u = uniforms_;
  u.texture = program_.Location("uTexture");
  u.transform = program_.Location("uTransform");
  u.rect = program_.Location("uRect");
  u.color = program_.Location("uColor");
  u.uv = program_.Location("uUv");
  u.textured = program_.Location("uTextured");
  u.shape = program_.Location("uShape");
  u.radius = program_.Location("uRadius");
  u.fill = program_.Location("uFill");
  u.fillOrigin = program_.Location("uFillOrigin");
  u.fillClockwise = program_.Location("uFillClockwise");
  u.fillAmount = program_.Location("uFillAmount");

  // Two triangles share the diagonal from (0,0) to (1,1); these six corners are the vertex count
  // that Draw passes.
  const float quad[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
  glGenVertexArrays(1, &quadVao_);
  glGenBuffers(1, &quadVbo_);
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindVertexArray(0);
}

void OverlayPass::Draw(const OverlayList& overlay, int width, int height, GlUploads& uploads) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own source factor of one, so coverage adds up: 0.5 over 0.5 gives 0.75, where
  // the colour factors would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (!overlay.empty()) {
    const auto& u = uniforms_;
    program_.Use();
    const glm::mat4 pixels =
        glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height));
    glUniform1i(u.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(quadVao_);
    for (const OverlayQuad& q : overlay) {
      const glm::mat4 m = pixels * q.transform;
      glUniformMatrix4fv(u.transform, 1, GL_FALSE, glm::value_ptr(m));
      glUniform4fv(u.rect, 1, glm::value_ptr(q.rect));
      glUniform4fv(u.color, 1, glm::value_ptr(q.color));
      glUniform4fv(u.uv, 1, glm::value_ptr(q.uv));
      // A texture without pixels counts as none, so nothing is uploaded for it and the quad is
      // drawn as untextured.
      const bool textured = q.texture && !q.texture->bitmap().empty();
      glUniform1i(u.textured, textured ? 1 : 0);
      if (textured) glBindTexture(GL_TEXTURE_2D, uploads.TextureId(*q.texture));
      glUniform1i(u.shape, static_cast<int>(q.shape));
      glUniform1f(u.radius, q.cornerRadius);
      glUniform1i(u.fill, static_cast<int>(q.fill));
      glUniform1i(u.fillOrigin, q.fillOrigin);
      glUniform1i(u.fillClockwise, q.fillClockwise ? 1 : 0);
      glUniform1f(u.fillAmount, q.fillAmount);
      glDrawArrays(GL_TRIANGLES, 0, 6);
    }
  }
  // This also runs for an empty list, because blending was switched on before that check.
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

}  // namespace engine
