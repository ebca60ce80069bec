#include "collect/hole_controller.h"

#include "collect/hole_movement.h"
#include "meta/size_data_so.h"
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
      _ignoreColl_SO(setup.ignoreColl),
      LeftBorder(setup.leftBorder),
      RightBorder(setup.rightBorder),
      UpBorder(setup.upBorder),
      DownBorder(setup.downBorder),
      hole2DCollider(setup.hole2DCollider),
      ground2DCollider(setup.ground2DCollider),
      _generatedMeshCollider(setup.generatedMeshCollider),
      _groundCollider(setup.groundCollider),
      onScreenJoystick(setup.onScreenJoystick),
      groundMesh_(std::move(setup.groundMesh)),
      _speedMultiplier(setup.speedMultiplier),
      _timerForIncreasedSpeed(setup.timerForIncreasedSpeed),
      _sizeData_SO(setup.sizeData) {}

std::string HoleController::TweenId(const char* suffix) const {
  return std::to_string(transform().GetInstanceID()) + suffix;
}

void HoleController::OnInit() {
  if (_ignoreColl_SO) _ignoreColl_SO->Raise(_generatedMeshCollider.Get());
  SetRunTimeSpeed(0.0f);
}

void HoleController::StartInput() {
  movement = &HoleController::Move;
  if (engine::OnScreenJoystick* joystick = onScreenJoystick.Get()) {
    joystick->gameObject().SetActive(true);
  }
}

void HoleController::StopInput() {
  movement = nullptr;
  velocity_ = glm::vec3(0.0f);
  if (engine::OnScreenJoystick* joystick = onScreenJoystick.Get()) {
    joystick->ResetInput();
    joystick->gameObject().SetActive(false);
  }
}

void HoleController::SetSpeedBeforePlay(float time) {
  if (_sizeData_SO) SetSpeed(_sizeData_SO->GetSpeedBeforePlay(), time);
}

void HoleController::SetRunTimeSpeed(float time) {
  // The booster's factor is applied once, in SetSpeed, on this path as on the before-play one.
  if (_sizeData_SO) SetSpeed(_sizeData_SO->GetRunTimeSpeed(), time);
}

void HoleController::SetSpeed(float newSpeed, float time) {
  const std::string id = TweenId("Speed");
  tweens_->Kill(id);
  if (_isSpeedBoosterOn) newSpeed *= _speedMultiplier;
  tweens_
      ->To([this] { return _currentSpeed; }, [this](float v) { _currentSpeed = v; }, newSpeed,
           2.0f * time)
      .SetId(id)
      .SetTarget(*this);
}

void HoleController::MultiplySpeed() {
  _isSpeedBoosterOn = true;
  SetRunTimeSpeed(0.25f);
  // An earlier end timer is left running: the first one to fire ends the booster.
  tweens_->DelayedCall(_timerForIncreasedSpeed, [this] { ResetSpeed(); })
      .SetUpdate(true)
      .SetId(TweenId("TimeMultiplier"))
      .SetTarget(*this);
}

void HoleController::ResetSpeed() {
  tweens_->Kill(TweenId("TimeMultiplier"));
  _isSpeedBoosterOn = false;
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
  if (movement) (this->*movement)();
}

void HoleController::Move() {
  engine::OnScreenJoystick* joystick = onScreenJoystick.Get();
  if (!joystick) return;
  const glm::vec2 d = joystick->direction();
  if (glm::length(d) == 0.0f) return;
  if (!LeftBorder || !RightBorder || !UpBorder || !DownBorder) return;
  const float dt = runtime().time().deltaTime;
  const float step = _currentSpeed * dt;
  const glm::vec3 p = transform().position();
  const float half = 0.5f * transform().localScale().x;
  const HoleBorders borders{LeftBorder->position().x, RightBorder->position().x,
                            DownBorder->position().z, UpBorder->position().z};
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
  engine::MeshCollider* cut = _generatedMeshCollider.Get();
  if (!ground || !cut) return;
  // The new mesh replaces the last one, which goes once nothing holds it.
  auto mesh = std::make_shared<const engine::MeshData>(ground->MakeMesh());
  cut->SetMesh(mesh);
  if (groundMesh_) groundMesh_->SetData(*mesh);
  generatedMesh = std::move(mesh);
  ++cutCount_;
}

void HoleController::IgnoreFlatGround(engine::Collider& other, bool ignore) {
  if (engine::Collider* flat = _groundCollider.Get())
    physics_->IgnoreCollision(other, *flat, ignore);
  if (engine::Collider* cut = _generatedMeshCollider.Get()) {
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
