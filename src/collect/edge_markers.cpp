#include "collect/edge_markers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "collect/hole_parent.h"
#include "collect/level.h"
#include "collect/obstacle.h"
#include "core/level_progress.h"
#include "platform/camera/virtual_camera.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace vantrel {

namespace {

// How far inside the screen's edge a marker's middle stands, as a share of the screen's shorter
// side: far enough for its tip, which reaches about three quarters of its width out, to show
// whole on every screen.
constexpr float kInsetShare = 0.1f;

}  // namespace

EdgeMarkers::EdgeMarkers(Setup setup)
    : camera_(&setup.camera),
      hole_(&setup.hole),
      markers_(std::move(setup.markers)),
      fewLeft_(setup.fewLeft) {
  if (std::ranges::find(markers_, nullptr) != markers_.end()) {
    throw std::invalid_argument("the edge markers were built with a missing marker");
  }
}

int EdgeMarkers::shownCount() const {
  int shown = 0;
  for (const engine::RectTransform* marker : markers_) shown += marker->gameObject().activeSelf();
  return shown;
}

void EdgeMarkers::HideAll() {
  for (engine::RectTransform* marker : markers_) {
    if (marker->gameObject().activeSelf()) marker->gameObject().SetActive(false);
  }
}

void EdgeMarkers::Gather() {
  left_.clear();
  const LevelProgress* levels = LevelProgress::Of(runtime());
  const Level* level = levels ? levels->CurrentLevel() : nullptr;
  if (!level) return;
  for (Obstacle* o : level->gameObject().GetComponentsInChildren<Obstacle>()) {
    if (o->isOnTheField()) left_.emplace_back(o);
  }
}

void EdgeMarkers::LateUpdate() {
  const LevelProgress* levels = LevelProgress::Of(runtime());
  const Level* level = levels ? levels->CurrentLevel() : nullptr;
  const int left = level ? levels->TotalObstacles() - levels->TotalGrabbedCount() : 0;
  // Only while the collect phase runs and the camera follows the hole.
  if (!level || camera_->follow() != &hole_->transform() || hole_->isTimeComplete() || left <= 0 ||
      left > fewLeft_) {
    gatheredAt_ = -1;
    HideAll();
    return;
  }
  if (left != gatheredAt_) {
    gatheredAt_ = left;
    Gather();
  }
  const engine::Camera* camera = engine::Camera::main(scene());
  const engine::Screen* screen = runtime().GetService<engine::Screen>();
  if (!camera || !screen) return;
  const glm::vec2 size(static_cast<float>(screen->width), static_cast<float>(screen->height));
  const float inset = kInsetShare * std::min(size.x, size.y);
  std::size_t used = 0;
  for (const auto& handle : left_) {
    const Obstacle* o = handle.Get();
    if (!o || !o->isOnTheField()) continue;  // destroyed, or swallowed since the list was made
    if (used == markers_.size()) break;
    const glm::vec3 p = camera->WorldToScreenPoint(o->transform().position(), *screen);
    const auto place = PlaceEdgeMarker(glm::vec2(p), p.z <= 0.0f, size, inset);
    if (!place) continue;
    engine::RectTransform* marker = markers_[used++];
    if (!marker->gameObject().activeSelf()) marker->gameObject().SetActive(true);
    const engine::Canvas* canvas = marker->canvas();
    const float scale = canvas ? canvas->ScaleFor(*screen) : 1.0f;
    // The marker's anchors are the canvas's bottom left corner.
    marker->SetAnchoredPosition(place->at / scale);
    marker->transform().SetLocalEulerAngles({0.0f, 0.0f, glm::degrees(place->angle)});
  }
  for (std::size_t i = used; i < markers_.size(); ++i) {
    if (markers_[i]->gameObject().activeSelf()) markers_[i]->gameObject().SetActive(false);
  }
}

}  // namespace vantrel
