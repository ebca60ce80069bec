#include "collect/camera_field_frame.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <stdexcept>
#include <string>

#include "collect/field_layout.h"
#include "collect/hole_parent.h"
#include "collect/level.h"
#include "collect/obstacle.h"
#include "core/level_progress.h"
#include "platform/camera/virtual_camera.h"
#include "platform/render/mesh_renderer.h"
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

// How far the followed point lies from the camera along its view.
float FollowDepth(const CameraView& view) {
  const float pitch = glm::radians(view.pitch);
  return view.offset.y * std::sin(pitch) - view.offset.z * std::cos(pitch);
}

constexpr double kLookAgainSeconds = 0.5;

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
  const float depth = FollowDepth(view);
  const float half = depth * view.aspect * std::tan(0.5f * glm::radians(view.fieldOfView));
  area.min.x = field.left - tuning.sideReach + half;
  area.max.x = field.right + tuning.sideReach - half;
  return area;
}

float DeepestFollow(float objectSize, float fieldOfView, float smallestPixels,
                    float referenceHeight) {
  const float focal = 0.5f * referenceHeight / std::tan(0.5f * glm::radians(fieldOfView));
  return objectSize * focal / smallestPixels;
}

glm::vec3 LimitFollowDepth(const CameraView& view, float deepest) {
  const float depth = FollowDepth(view);
  if (deepest <= 0.0f || depth <= deepest) return view.offset;
  return view.offset * (deepest / depth);
}

CameraFieldFrame::CameraFieldFrame(engine::VirtualCamera& camera, FieldLayout& field,
                                   engine::Transform& hole, FieldFrameTuning tuning)
    : camera_(&camera), field_(&field), hole_(&hole), tuning_(tuning) {}

void CameraFieldFrame::Start() {
  holeParent_ = hole_->gameObject().GetComponent<HoleParent>();
  if (!holeParent_) {
    throw std::logic_error("the camera's field frame follows '" + hole_->gameObject().name() +
                           "', which has no HoleParent");
  }
}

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
  // While the phase runs: its end keeps the view the design gives it.
  const bool collecting = !holeParent_->isTimeComplete();
  if (collecting) LookForSmallest();
  if (collecting && smallest_ > 0.0f) {
    const glm::vec3 limited = LimitFollowDepth(view, DeepestFollow(smallest_, view.fieldOfView));
    if (limited != view.offset) {
      camera->SetFollowOffset(limited);
      view.offset = limited;
    }
  }
  const FollowArea area = FieldFollowArea(field->field(), view, tuning_);
  camera->SetFollowArea(area.min, area.max);
}

void CameraFieldFrame::LookForSmallest() {
  const LevelProgress* levels = LevelProgress::Of(runtime());
  Level* level = levels ? levels->CurrentLevel() : nullptr;
  if (!level) {
    smallest_ = 0.0f;
    return;
  }
  const double now = runtime().time().time;
  const bool sameLevel = smallestOf_.Get() == level;
  const int grabbed = levels->TotalGrabbedCount();
  if (sameLevel && (grabbed == smallestAt_ || now - lookedAt_ < kLookAgainSeconds)) return;
  smallestOf_.Reset(level);
  smallestAt_ = grabbed;
  lookedAt_ = now;
  // An object's size is its footprint's longer side, as its renderers draw it.
  float smallest = 0.0f;
  for (const Obstacle* o : level->gameObject().GetComponentsInChildren<Obstacle>()) {
    if (!o->isOnTheField()) continue;
    engine::Bounds drawn(o->transform().position(), glm::vec3(0.0f));
    for (const auto* renderer : o->gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
      drawn.Encapsulate(renderer->bounds());
    }
    const float size = std::max(drawn.size().x, drawn.size().z);
    if (size > 0.0f && (smallest == 0.0f || size < smallest)) smallest = size;
  }
  smallest_ = smallest;
}

}  // namespace vantrel
