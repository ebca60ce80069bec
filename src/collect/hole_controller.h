#pragma once

#include <memory>
#include <string>

#include "core/channels/event_channel.h"
#include "platform/physics/collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/mesh_data.h"

namespace engine {
class Mesh;
class OnScreenJoystick;
class PhysicsWorld;
namespace tween {
class TweenManager;
}
}  // namespace engine

namespace vantrel {

class SizeDataAsset;

// Moves the hole across the field by the on-screen joystick at a tweened speed, keeping its rim
// inside four border markers; cuts the hole into the ground after each move; and hands objects
// that touch the hole's trigger volume over from the flat ground to the cut one.
class HoleController : public engine::Component {
 public:
  // The editor-set fields; the scene's parts live as long as the scene.
  struct Setup {
    engine::tween::TweenManager& tweens;
    engine::PhysicsWorld& physics;
    ColliderEventChannelAsset* ignoreColl;  // may be left unwired
    engine::Transform& leftBorder;
    engine::Transform& rightBorder;
    engine::Transform& upBorder;
    engine::Transform& downBorder;
    engine::PolygonCollider2D& hole2DCollider;    // path 0: the rim, in its own space
    engine::PolygonCollider2D& ground2DCollider;  // path 0: the ground's outline
    engine::MeshCollider& generatedMeshCollider;  // the cut ground
    engine::Collider& groundCollider;             // the flat ground
    engine::OnScreenJoystick& onScreenJoystick;
    SizeDataAsset& sizeData;
    float speedMultiplier = 1.5f;         // the speed booster's factor
    float timerForIncreasedSpeed = 8.0f;  // the speed booster's seconds
    // Drawn with the cut ground's mesh so the opening shows (optional).
    std::shared_ptr<engine::Mesh> groundMesh;
  };

  explicit HoleController(Setup setup);

  // At every level set-up: every obstacle ignores the cut ground; speed to run-time (at once).
  void OnInit();
  void StartInput();
  void StopInput();
  void SetSpeedBeforePlay(float time);
  void SetRunTimeSpeed(float time);
  // Tweens the speed to newSpeed (times the booster's factor while it runs) over 2 x time.
  void SetSpeed(float newSpeed, float time);
  // The speed booster: faster for timerForIncreasedSpeed seconds of real time.
  void MultiplySpeed();
  void ResetSpeed();
  // The hole's outline follows the hole's scale: 0.575 of it.
  void OnUpgradeSize();
  // One movement step (each frame while steering).
  void Move();
  // The two halves of the cut.
  void MakeHole2D();
  void Make3DMeshCollider();

  float currentSpeed() const { return currentSpeed_; }
  // How fast the hole moved in the last frame, in world units per second (0 at rest).
  const glm::vec3& velocity() const { return velocity_; }
  bool isSteering() const { return movement_ != nullptr; }
  bool isSpeedBoosterOn() const { return isSpeedBoosterOn_; }
  engine::MeshCollider* generatedMeshCollider() const { return generatedMeshCollider_; }
  engine::Collider* groundCollider() const { return groundCollider_; }
  int cutCount() const { return cutCount_; }

  // The hole's outline scale for a hole scale s: (s + 0.15 s) x 0.5.
  static float OutlineScale(float holeScale) { return (holeScale + 0.15f * holeScale) * 0.5f; }

 protected:
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDestroy() override;

 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  std::string TweenId(const char* suffix) const;
  // Cuts the ground again where the hole is now, if it moved or was scaled since the last cut.
  void CutIfChanged();
  void IgnoreFlatGround(engine::Collider& other, bool ignore);

  void (HoleController::*movement_)() = nullptr;
  engine::tween::TweenManager* tweens_;
  engine::PhysicsWorld* physics_;
  ColliderEventChannelAsset* ignoreColl_;
  engine::Transform *leftBorder_, *rightBorder_, *upBorder_, *downBorder_;

 public:
  engine::PolygonCollider2D* hole2DCollider;
  engine::PolygonCollider2D* ground2DCollider;

 private:
  engine::MeshCollider* generatedMeshCollider_;
  engine::Collider* groundCollider_;
  engine::OnScreenJoystick* onScreenJoystick_;
  std::shared_ptr<const engine::MeshData> generatedMesh_;
  std::shared_ptr<engine::Mesh> groundMesh_;
  float speedMultiplier_;
  float timerForIncreasedSpeed_;
  float currentSpeed_ = 0.0f;
  glm::vec3 velocity_{0.0f};
  bool isSpeedBoosterOn_ = false;
  SizeDataAsset* sizeDataAsset_;
  int cutCount_ = 0;
};

}  // namespace vantrel
