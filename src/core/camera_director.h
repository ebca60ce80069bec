#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"
#include "platform/tween/ease.h"

namespace engine {
class Transform;
class VirtualCamera;
namespace tween {
class TweenManager;
}
}  // namespace engine

namespace vantrel {

class SizeDataAsset;

// The one component that moves the game camera, on the virtual camera's object: it changes the
// follow target, tweens the follow offset and the damping, turns the camera and kicks the field
// of view, with one call per moment of the game.
class CameraDirector : public engine::Component {
 public:
  static constexpr const char* kOffsetTweenId = "OffsetTween";
  static constexpr const char* kRotationTweenId = "RotateTween";
  static constexpr float kRestingFieldOfView = 60.0f;

  // The tuned views of each phase (Euler degrees for rotations), read from the collect tuning
  // data.
  struct Views {
    glm::vec3 initialRotations{0.0f};
    glm::vec3 offsetOnCompleteTime{0.0f};
    glm::vec3 offsetOnCompleteBullets{0.0f};
    glm::vec3 rotOnCompleteBullets{0.0f};
    glm::vec3 offsetOnSpawnCars{0.0f};
    glm::vec3 rotOnSpawnCars{0.0f};
  };

  // What the race adds on top of the views for a sense of speed and to keep a rival in the
  // picture: degrees of field of view and a shift of the follow offset. The offset tweens and
  // the zoom kicks work on the views alone, with this laid over them.
  struct Feel {
    float fieldOfView = 0.0f;
    glm::vec3 offset{0.0f};
  };

  CameraDirector(engine::tween::TweenManager& tweens, engine::VirtualCamera& virtualCamera,
                 SizeDataAsset& sizeData, Views views);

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
  void ChangeAndReturnFOV(float v, float time, float returnBackTime);
  void Stop();

  // Lays the race's additions over the views; SetInitialRotations takes them off.
  void SetFeel(const Feel& feel);
  const Feel& feel() const { return feel_; }
  // The follow offset the views give, without the race's additions.
  glm::vec3 viewOffset() const;
  engine::VirtualCamera& virtualCamera() const { return *virtualCamera_; }

 private:
  void ApplyFieldOfView();

  engine::tween::TweenManager* tweens_;
  engine::VirtualCamera* virtualCamera_;
  SizeDataAsset* sizeDataAsset_;
  Views views_;
  Feel feel_;
  float kickFieldOfView_ = kRestingFieldOfView;  // the zoom kicks' field of view
};

}  // namespace vantrel
