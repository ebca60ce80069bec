#pragma once

#include <glm/glm.hpp>

#include "platform/render/bounds.h"
#include "platform/render/screen.h"
#include "platform/runtime/component.h"

namespace engine {

class Scene;

// How a camera sees, apart from where it stands. The background is a vertical gradient; fog
// blends far geometry into it.
struct CameraSettings {
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 500.0f;
  glm::vec4 backgroundTop{0.55f, 0.74f, 0.93f, 1.0f};
  glm::vec4 backgroundBottom{0.96f, 0.86f, 0.80f, 1.0f};
  float fogStart = 30.0f;
  float fogEnd = 120.0f;  // fog off when fogEnd <= fogStart
};

// A perspective camera looking along its object's forward axis.
class Camera : public Component, public CameraSettings {
 public:
  // The camera that draws the scene: the first active camera tagged "MainCamera", else the first
  // active camera; nullptr when there is none.
  static Camera* main(const Scene& scene);

  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix(float aspect) const;

  // Screen points are in pixels from the bottom-left corner.
  Ray ScreenPointToRay(const glm::vec2& point, const Screen& screen) const;
  // x, y in pixels from the bottom-left; z the distance in front of the camera (negative behind).
  glm::vec3 WorldToScreenPoint(const glm::vec3& world, const Screen& screen) const;
};

}  // namespace engine
