/*
 * Picks the camera that draws a scene and converts between world space and screen pixels. Both
 * conversions use the product of the same left-handed view and perspective matrices, one of them
 * inverted. The matrices are rebuilt on each call, so a changed transform or setting counts at
 * once.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/runtime/scene.h"
#include "platform/runtime/transform.h"

namespace engine {

Camera* Camera::main(const Scene& scene) {
  Camera* first = nullptr;
  for (Camera* c : scene.FindObjectsOfType<Camera>()) {
    if (c->gameObject().CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

glm::mat4 Camera::viewMatrix() const {
  const Transform& t = transform();
  const glm::vec3 eye = t.position();
  return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

// On a screen 200 pixels wide, x = 150 becomes 0.5 in NDC. Unprojecting at depths -1 and 1 gives a
// point on each clip plane, so the ray starts on the near plane, not at the eye.
Ray Camera::ScreenPointToRay(const glm::vec2& point, const Screen& screen) const {
  const glm::vec2 ndc(point.x / static_cast<float>(screen.width) * 2.0f - 1.0f,
                      point.y / static_cast<float>(screen.height) * 2.0f - 1.0f);
  const glm::mat4 inv = glm::inverse(projectionMatrix(screen.aspect()) * viewMatrix());
  glm::vec4 nearPoint = inv * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 farPoint = inv * glm::vec4(ndc, 1.0f, 1.0f);
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  Ray ray;
  ray.origin = glm::vec3(nearPoint);
  ray.direction = glm::normalize(glm::vec3(farPoint - nearPoint));
  return ray;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, const Screen& screen) const {
  const glm::vec4 clip = projectionMatrix(screen.aspect()) * viewMatrix() * glm::vec4(world, 1.0f);
  const float depth = glm::dot(world - transform().position(), transform().forward());
  // In the eye's own plane w is zero and the division has no answer.
  if (std::abs(clip.w) < 1e-8f) return {0.0f, 0.0f, depth};
  const glm::vec3 ndc = glm::vec3(clip) / clip.w;
  return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(screen.width),
          (ndc.y * 0.5f + 0.5f) * static_cast<float>(screen.height), depth};
}

}  // namespace engine
