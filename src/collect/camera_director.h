#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"
#include "platform/tween/ease.h"

namespace engine {
class Transform;
class VirtualCamera;
}  // namespace engine

namespace VANTREL {

class SizeData_SO;

// The one component that moves the game camera, on the virtual camera's object: it changes the
// follow target, tweens the follow offset and the damping, turns the camera and kicks the field
// of view, with one call per moment of the game.
class CameraDirector : public engine::Component {
 public:
  static constexpr const char* s_offsetTweenId = "OffsetTween";
  static constexpr const char* s_rotationTweenId = "RotateTween";
  static constexpr float kRestingFieldOfView = 60.0f;

  // The editor-set vectors (Euler degrees for rotations).
  struct Views {
    glm::vec3 initialRotations{40.0f, 0.0f, 0.0f};
    glm::vec3 offsetOnCompleteTime{0.0f, 14.0f, -11.0f};
    glm::vec3 offsetOnCompleteBullets{0.0f, 4.0f, -7.0f};
    glm::vec3 rotOnCompleteBullets{18.0f, 0.0f, 0.0f};
    glm::vec3 offSetOnOnSpawnCars{0.0f, 9.0f, -12.0f};
    glm::vec3 rotOnOnSpawnCars{30.0f, 0.0f, 0.0f};
  };

  CameraDirector(engine::VirtualCamera* virtualCamera, SizeData_SO* sizeData, Views views);

  void ChangeTarget(engine::Transform* target);
  void ChangeRotation(const glm::vec3& newRotation, float time, engine::tween::Ease ease,
                      float delay = 0.0f);
  void ChangeOffset(const glm::vec3& newOffSet, float time, engine::tween::Ease ease,
                    float delay = 0.0f, bool isSpeedBased = false);
  void SetInitialRotations();
  void SetOffsetOnButtonUpgradeBasis(float time, engine::tween::Ease ease);
  void SetRunTimeOffset(float time, engine::tween::Ease ease);
  void SetOffsetOnCompleteTimer(float time, engine::tween::Ease ease);
  void OnSpawnCars(float time, engine::tween::Ease ease);
  void SetOffsetAndRotationOnCompleteBullets(float time, float delay);
  void TweenDamping(float time, float delay, const glm::vec3& from, const glm::vec3& to);
  void ChangeAndReturnFOV(float v, float time, float returnBacktime);
  void Stop();

 private:
  engine::Handle<engine::VirtualCamera> _virtualCamera;
  SizeData_SO* _sizeData_SO;
  Views views_;
};

}  // namespace VANTREL
