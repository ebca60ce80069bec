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
      leftBorder_(setup.leftBorder),
      rightBorder_(setup.rightBorder),
      upBorder_(setup.upBorder),
      downBorder_(setup.downBorder),
      hole2DCollider(setup.hole2DCollider),
      ground2DCollider(setup.ground2DCollider),
      generatedMeshCollider_(setup.generatedMeshCollider),
      groundCollider_(setup.groundCollider),
      onScreenJoystick_(setup.onScreenJoystick),
      groundMesh_(std::move(setup.groundMesh)),
      speedMultiplier_(setup.speedMultiplier),
      timerForIncreasedSpeed_(setup.timerForIncreasedSpeed),
      sizeDataAsset_(setup.sizeData) {}

std::string HoleController::TweenId(const char* suffix) const {
  return std::to_string(transform().GetInstanceID()) + suffix;
}

void HoleController::OnInit() {
  if (ignoreColl_) ignoreColl_->Raise(generatedMeshCollider_.Get());
  SetRunTimeSpeed(0.0f);
}

void HoleController::StartInput() {
  movement_ = &HoleController::Move;
  if (engine::OnScreenJoystick* joystick = onScreenJoystick_.Get()) {
    joystick->gameObject().SetActive(true);
  }
}

void HoleController::StopInput() {
  movement_ = nullptr;
  velocity_ = glm::vec3(0.0f);
  if (engine::OnScreenJoystick* joystick = onScreenJoystick_.Get()) {
    joystick->ResetInput();
    joystick->gameObject().SetActive(false);
  }
}

void HoleController::SetSpeedBeforePlay(float time) {
  if (sizeDataAsset_) SetSpeed(sizeDataAsset_->GetSpeedBeforePlay(), time);
}

void HoleController::SetRunTimeSpeed(float time) {
  // The booster's factor is applied once, in SetSpeed, on this path as on the before-play one.
  if (sizeDataAsset_) SetSpeed(sizeDataAsset_->GetRunTimeSpeed(), time);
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
  engine::PolygonCollider2D* outline = hole2DCollider.Get();
  if (!outline) return;
  const glm::vec3 s = transform().localScale();
  outline->transform().SetLocalScale({OutlineScale(s.x), OutlineScale(s.y), OutlineScale(s.z)});
}

void HoleController::Update() {
  velocity_ = glm::vec3(0.0f);
  if (movement_) (this->*movement_)();
}

void HoleController::Move() {
  engine::OnScreenJoystick* joystick = onScreenJoystick_.Get();
  if (!joystick) return;
  const glm::vec2 d = joystick->direction();
  if (glm::length(d) == 0.0f) return;
  if (!leftBorder_ || !rightBorder_ || !upBorder_ || !downBorder_) return;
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
  engine::PolygonCollider2D* outline = hole2DCollider.Get();
  if (!outline) return;
  const glm::vec3 p = transform().position();
  outline->transform().SetPosition({p.x, p.z, 0.0f});
  MakeHole2D();
  Make3DMeshCollider();
}

void HoleController::MakeHole2D() {
  engine::PolygonCollider2D* outline = hole2DCollider.Get();
  engine::PolygonCollider2D* ground = ground2DCollider.Get();
  if (!outline || !ground) return;
  ground->SetPathCount(2);
  ground->SetPath(1, outline->PlacedPath(0));
}

void HoleController::Make3DMeshCollider() {
  engine::PolygonCollider2D* ground = ground2DCollider.Get();
  engine::MeshCollider* cut = generatedMeshCollider_.Get();
  if (!ground || !cut) return;
  // The new mesh replaces the last one, which goes once nothing holds it.
  auto mesh = std::make_shared<const engine::MeshData>(ground->MakeMesh());
  cut->SetMesh(mesh);
  if (groundMesh_) groundMesh_->SetData(*mesh);
  generatedMesh_ = std::move(mesh);
  ++cutCount_;
}

void HoleController::IgnoreFlatGround(engine::Collider& other, bool ignore) {
  if (engine::Collider* flat = groundCollider_.Get())
    physics_->IgnoreCollision(other, *flat, ignore);
  if (engine::Collider* cut = generatedMeshCollider_.Get()) {
    physics_->IgnoreCollision(other, *cut, !ignore);
  }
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
