/*
 * Clears a frame and fills its untouched pixels with a gradient from one triangle; call Clear,
 * draw the opaque meshes, then call Draw.
 */
#include "platform/render/background_pass.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/gl_shaders.h"

namespace engine {

BackgroundPass::~BackgroundPass() {
  glDeleteVertexArrays(1, &emptyVao_);
}

Result<std::unique_ptr<BackgroundPass>> BackgroundPass::Create() {
  using Made = Result<std::unique_ptr<BackgroundPass>>;
  auto program = GlProgram::Build("background", gl_shaders::kBackgroundVertex,
                                  gl_shaders::kBackgroundFragment);
  if (!program) return Made::Fail(program.error());
  std::unique_ptr<BackgroundPass> pass(new BackgroundPass());
  pass->program_ = std::move(program.value());
  pass->uniforms_.top = pass->program_.Location("uTop");
  pass->uniforms_.bottom = pass->program_.Location("uBottom");
  glGenVertexArrays(1, &pass->emptyVao_);
  return Made::Ok(std::move(pass));
}

void BackgroundPass::Clear(const glm::vec3& bottom) {
  // glClear obeys the depth mask, and Draw leaves it off; without this line the next depth clear
  // would do nothing.
  glDepthMask(GL_TRUE);
  glClearColor(bottom.r, bottom.g, bottom.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void BackgroundPass::Draw(const glm::vec3& top, const glm::vec3& bottom) {
  // The triangle lies on the far plane: it passes only where the depth is still the cleared one.
  glEnable(GL_DEPTH_TEST);
  // At the cleared depth 1.0 the triangle passes, as 1.0 <= 1.0, while a mesh at 0.7 hides it;
  // GL_LESS would reject it everywhere.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  program_.Use();
  glUniform3fv(uniforms_.top, 1, glm::value_ptr(top));
  glUniform3fv(uniforms_.bottom, 1, glm::value_ptr(bottom));
  // Core profile GL needs a vertex array bound to draw, even when no attributes are read.
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine
