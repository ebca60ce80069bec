#include "collect/camera_field_frame.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "collect/field_layout.h"
#include "platform/camera/virtual_camera.h"
#include "platform/render/screen.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

namespace vantrel {

namespace {

// How far ahead of the camera, along the ground, a screen row (-1 bottom, 1 top) meets it.
float GroundAhead(const CameraView& view, float row) {
  const float halfFov = 0.5f * glm::radians(view.fieldOfView);
  const float below = glm::radians(view.pitch) - std::atan(row * std::tan(halfFov));
  if (below <= 0.01f) return 1e6f;  // at or above the horizon
  return view.offset.y / std::tan(below);
}

}  // namespace

FollowArea FieldFollowArea(const LevelField& field, const CameraView& view,
                           const FieldFrameTuning& tuning) {
  FollowArea area;
  // Along z: each border at its row; on a field too short for both, the near one holds.
  auto row = [](float height) { return 2.0f * height - 1.0f; };
  area.min.y = field.down - view.offset.z - GroundAhead(view, row(tuning.nearBorderHeight));
  area.max.y = std::max(area.min.y,
                        field.up - view.offset.z - GroundAhead(view, row(tuning.farBorderHeight)));
  // Across: half the screen's width at the depth of the followed point.
  const float pitch = glm::radians(view.pitch);
  const float depth = view.offset.y * std::sin(pitch) - view.offset.z * std::cos(pitch);
  const float half = depth * view.aspect * std::tan(0.5f * glm::radians(view.fieldOfView));
  area.min.x = field.left - tuning.sideReach + half;
  area.max.x = field.right + tuning.sideReach - half;
  return area;
}

CameraFieldFrame::CameraFieldFrame(engine::VirtualCamera& camera, FieldLayout& field,
                                   engine::Transform& hole, FieldFrameTuning tuning)
    : camera_(&camera), field_(&field), hole_(&hole), tuning_(tuning) {}

void CameraFieldFrame::LateUpdate() {
  engine::VirtualCamera* camera = camera_;
  const FieldLayout* field = field_;
  // Headless runs have no screen; once the camera follows the car the frame lets go.
  const engine::Screen* screen = runtime().GetService<engine::Screen>();
  if (!screen || camera->follow() != hole_) {
    camera->ClearFollowArea();
    return;
  }
  const glm::vec3 forward = camera->transform().forward();
  CameraView view;
  view.offset = camera->followOffset();
  view.pitch = glm::degrees(std::asin(glm::clamp(-forward.y, -1.0f, 1.0f)));
  view.fieldOfView = camera->fieldOfView();
  view.aspect = screen->aspect();
  const FollowArea area = FieldFollowArea(field->field(), view, tuning_);
  camera->SetFollowArea(area.min, area.max);
}

}  // namespace vantrel
