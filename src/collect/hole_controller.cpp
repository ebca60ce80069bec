#include "collect/hole_controller.h"

#include "collect/hole_movement.h"
#include "core/size_data_asset.h"
#include "platform/input/on_screen_joystick.h"
#include "platform/physics/physics_world.h"
#include "platform/render/mesh.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween_manager.h"

namespace vantrel {

HoleController::HoleController(Setup setup)
    : tweens_(&setup.tweens),
      physics_(&setup.physics),
      ignoreColl_(setup.ignoreColl),
      leftBorder_(&setup.leftBorder),
      rightBorder_(&setup.rightBorder),
      upBorder_(&setup.upBorder),
      downBorder_(&setup.downBorder),
      hole2DCollider(&setup.hole2DCollider),
      ground2DCollider(&setup.ground2DCollider),
      generatedMeshCollider_(&setup.generatedMeshCollider),
      groundCollider_(&setup.groundCollider),
      onScreenJoystick_(&setup.onScreenJoystick),
      groundMesh_(std::move(setup.groundMesh)),
      speedMultiplier_(setup.speedMultiplier),
      timerForIncreasedSpeed_(setup.timerForIncreasedSpeed),
      sizeDataAsset_(&setup.sizeData) {}

std::string HoleController::TweenId(const char* suffix) const {
  return std::to_string(transform().GetInstanceID()) + suffix;
}

void HoleController::OnInit() {
  if (ignoreColl_) ignoreColl_->Raise(generatedMeshCollider_);
  SetRunTimeSpeed(0.0f);
}

void HoleController::StartInput() {
  movement_ = &HoleController::Move;
  onScreenJoystick_->gameObject().SetActive(true);
}

void HoleController::StopInput() {
  movement_ = nullptr;
  velocity_ = glm::vec3(0.0f);
  onScreenJoystick_->ResetInput();
  onScreenJoystick_->gameObject().SetActive(false);
}

void HoleController::SetSpeedBeforePlay(float time) {
  SetSpeed(sizeDataAsset_->GetSpeedBeforePlay(), time);
}

void HoleController::SetRunTimeSpeed(float time) {
  // The booster's factor is applied once, in SetSpeed, on this path as on the before-play one.
  SetSpeed(sizeDataAsset_->GetRunTimeSpeed(), time);
}

void HoleController::SetSpeed(float newSpeed, float time) {
  const std::string id = TweenId("Speed");
  tweens_->Kill(id);
  if (isSpeedBoosterOn_) newSpeed *= speedMultiplier_;
  tweens_
      ->To([this] { return currentSpeed_; }, [this](float v) { currentSpeed_ = v; }, newSpeed,
           2.0f * time)
      .SetId(id)
      .SetTarget(*this);
}

void HoleController::MultiplySpeed() {
  isSpeedBoosterOn_ = true;
  SetRunTimeSpeed(0.25f);
  // An earlier end timer is left running: the first one to fire ends the booster.
  tweens_->DelayedCall(timerForIncreasedSpeed_, [this] { ResetSpeed(); })
      .SetUpdate(true)
      .SetId(TweenId("TimeMultiplier"))
      .SetTarget(*this);
}

void HoleController::ResetSpeed() {
  tweens_->Kill(TweenId("TimeMultiplier"));
  isSpeedBoosterOn_ = false;
  SetRunTimeSpeed(0.25f);
}

void HoleController::OnUpgradeSize() {
  const glm::vec3 s = transform().localScale();
  hole2DCollider->transform().SetLocalScale(
      {OutlineScale(s.x), OutlineScale(s.y), OutlineScale(s.z)});
}

void HoleController::Update() {
  velocity_ = glm::vec3(0.0f);
  if (movement_) (this->*movement_)();
}

void HoleController::Move() {
  const glm::vec2 d = onScreenJoystick_->direction();
  if (glm::length(d) == 0.0f) return;
  const float dt = runtime().time().deltaTime;
  const float step = currentSpeed_ * dt;
  const glm::vec3 p = transform().position();
  const float half = 0.5f * transform().localScale().x;
  const HoleBorders borders{leftBorder_->position().x, rightBorder_->position().x,
                            downBorder_->position().z, upBorder_->position().z};
  const glm::vec3 move = HoleMoveStep(p, half, d, step, borders);
  // A step dropped on both axes leaves the transform (and so the cut) untouched.
  if (move.x == 0.0f && move.z == 0.0f) return;
  transform().Translate(move);
  if (dt > 0.0f) velocity_ = move / dt;
}

// The cut follows the hole in the frame it moves (after the moves and the scale tweens of the
// frame), so the opening is drawn and simulated where the well and the rim are drawn. A change
// made between frames is cut before the next physics step.
void HoleController::FixedUpdate() {
  CutIfChanged();
}

void HoleController::LateUpdate() {
  CutIfChanged();
}

void HoleController::CutIfChanged() {
  if (!transform().hasChanged()) return;
  transform().SetHasChanged(false);
  const glm::vec3 p = transform().position();
  hole2DCollider->transform().SetPosition({p.x, p.z, 0.0f});
  MakeHole2D();
  Make3DMeshCollider();
}

void HoleController::MakeHole2D() {
  ground2DCollider->SetPathCount(2);
  ground2DCollider->SetPath(1, hole2DCollider->PlacedPath(0));
}

void HoleController::Make3DMeshCollider() {
  // The new mesh replaces the last one, which goes once nothing holds it.
  auto mesh = std::make_shared<const engine::MeshData>(ground2DCollider->MakeMesh());
  generatedMeshCollider_->SetMesh(mesh);
  if (groundMesh_) groundMesh_->SetData(*mesh);
  generatedMesh_ = std::move(mesh);
  ++cutCount_;
}

void HoleController::IgnoreFlatGround(engine::Collider& other, bool ignore) {
  physics_->IgnoreCollision(other, *groundCollider_, ignore);
  physics_->IgnoreCollision(other, *generatedMeshCollider_, !ignore);
}

void HoleController::OnTriggerEnter(engine::Collider& other) {
  IgnoreFlatGround(other, true);
}

void HoleController::OnTriggerExit(engine::Collider& other) {
  IgnoreFlatGround(other, false);
}

void HoleController::OnDestroy() {
  tweens_->Kill(TweenId("Speed"));
}

}  // namespace vantrel
