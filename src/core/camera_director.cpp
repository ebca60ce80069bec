/*
 * Moves one virtual camera by tweens. The phase methods pick a view from the size data or views_
 * and hand it to ChangeOffset and ChangeRotation. The camera holds the view plus the feel, so
 * viewOffset() subtracts the feel to get the view back. The field of view is likewise the last
 * kick value plus the feel.
 */
#include "core/camera_director.h"

#include "core/size_data_asset.h"
#include "platform/camera/virtual_camera.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_manager.h"

namespace vantrel {

using engine::tween::Ease;
using engine::tween::TweenManager;

CameraDirector::CameraDirector(TweenManager& tweens, engine::VirtualCamera& virtualCamera,
                               SizeDataAsset& sizeData, Views views)
    : tweens_(&tweens), virtualCamera_(&virtualCamera), sizeDataAsset_(&sizeData), views_(views) {}

void CameraDirector::ChangeTarget(engine::Transform* target) {
  virtualCamera_->SetFollow(target);
}

void CameraDirector::ChangeRotation(const glm::vec3& newRotation, float time, Ease ease,
                                    float delay) {
  // Without this, an earlier turn still running would write the rotation alongside the new one.
  tweens_->Kill(kRotationTweenId);
  engine::tween::Rotate(*tweens_, transform(), newRotation, time)
      .SetDelay(delay)
      .SetEase(ease)
      .SetId(kRotationTweenId);
}

void CameraDirector::ChangeOffset(const glm::vec3& newOffSet, float time, Ease ease, float delay,
                                  bool isSpeedBased) {
  engine::VirtualCamera* camera = virtualCamera_;
  tweens_->Kill(kOffsetTweenId);
  // newOffSet is a view offset, without the feel. The setter reads feel_ at each step, so a
  // SetFeel during the tween is kept, not overwritten.
  tweens_
      ->To([this] { return viewOffset(); },
           [this, camera](const glm::vec3& o) { camera->SetFollowOffset(o + feel_.offset); },
           newOffSet, time)
      .SetDelay(delay)
      .SetSpeedBased(isSpeedBased)
      .SetEase(ease)
      .SetId(kOffsetTweenId)
      .SetTarget(*camera);
}

void CameraDirector::SetInitialRotations() {
  SetFeel(Feel{});
  virtualCamera_->SetEnabled(true);
  // Even with zero time this goes through ChangeRotation, which kills a turn still running.
  ChangeRotation(views_.initialRotations, 0.0f, Ease::Linear);
}

void CameraDirector::SetOffsetOnButtonUpgradeBasis(float time, Ease ease) {
  ChangeOffset(sizeDataAsset_->GetOffsetOfButton(), time, ease);
}

void CameraDirector::SetRunTimeOffset(float time, Ease ease) {
  ChangeOffset(sizeDataAsset_->GetRunTimeOffset(), time, ease);
}

void CameraDirector::SetOffsetOnCompleteTimer(float time, Ease ease) {
  ChangeOffset(views_.offsetOnCompleteTime, time, ease);
}

void CameraDirector::OnSpawnCars(float time, Ease ease) {
  ChangeOffset(views_.offsetOnSpawnCars, time, ease);
  ChangeRotation(views_.rotOnSpawnCars, time, ease);
}

void CameraDirector::SetOffsetAndRotationOnCompleteBullets(float time, float delay) {
  // The damping starts at once while the move waits: with time 2 and delay 1 it reaches 0 after 2
  // seconds, the move ends after 3.
  TweenDamping(time, 0.0f, glm::vec3(5.0f), glm::vec3(0.0f));
  ChangeOffset(views_.offsetOnCompleteBullets, time, Ease::Linear, delay);
  ChangeRotation(views_.rotOnCompleteBullets, time, Ease::Linear, delay);
}

void CameraDirector::TweenDamping(float time, float delay, const glm::vec3& from,
                                  const glm::vec3& to) {
  engine::VirtualCamera* camera = virtualCamera_;
  // Takes effect even while the tweens are delayed, and gives their getters the value to start
  // from.
  camera->SetDamping(from);
  tweens_
      ->To([camera] { return camera->xDamping(); }, [camera](float d) { camera->SetXDamping(d); },
           to.x, time)
      .SetDelay(delay)
      .SetTarget(*camera);
  tweens_
      ->To([camera] { return camera->yDamping(); }, [camera](float d) { camera->SetYDamping(d); },
           to.y, time)
      .SetDelay(delay)
      .SetTarget(*camera);
  tweens_
      ->To([camera] { return camera->zDamping(); }, [camera](float d) { camera->SetZDamping(d); },
           to.z, time)
      .SetDelay(delay)
      .SetTarget(*camera);
}

void CameraDirector::ChangeAndReturnFOV(float v, float time, float returnBackTime) {
  engine::VirtualCamera* camera = virtualCamera_;
  auto set = [this](float f) {
    kickFieldOfView_ = f;
    ApplyFieldOfView();
  };
  tweens_->Virtual(kRestingFieldOfView, v, time, set).SetEase(Ease::InSine).SetTarget(*camera);
  // The delay lets the first leg finish: with time 0.2 and returnBackTime 0.5 the kick peaks at
  // 0.2 seconds and ends at 0.7.
  tweens_->Virtual(v, kRestingFieldOfView, returnBackTime, set)
      .SetEase(Ease::OutSine)
      .SetDelay(time)
      .SetTarget(*camera);
}

void CameraDirector::Stop() {
  virtualCamera_->SetEnabled(false);
}

void CameraDirector::SetFeel(const Feel& feel) {
  // Must precede the change of feel_, because viewOffset() subtracts the old one: 12 on an axis
  // with old feel 2 is view 10, so new feel 3 writes 13.
  virtualCamera_->SetFollowOffset(viewOffset() + feel.offset);
  feel_ = feel;
  ApplyFieldOfView();
}

glm::vec3 CameraDirector::viewOffset() const {
  return virtualCamera_->followOffset() - feel_.offset;
}

void CameraDirector::ApplyFieldOfView() {
  virtualCamera_->SetFieldOfView(kickFieldOfView_ + feel_.fieldOfView);
}

}  // namespace vantrel
