#include "race/rival_markers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "core/place_ordinal.h"
#include "core/screen_edge.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "race/car.h"
#include "race/player_car.h"
#include "race/race_camera.h"

namespace vantrel {

int PlaceNow(std::span<const CarStanding> cars, std::size_t index) {
  const CarStanding& me = cars[index];
  int place = 1;
  for (std::size_t i = 0; i < cars.size(); ++i) {
    if (i == index) continue;
    const CarStanding& other = cars[i];
    const bool finishedFirst = other.rank > 0 && (me.rank == 0 || other.rank < me.rank);
    const bool furtherOn = other.rank == 0 && me.rank == 0 && other.z > me.z;
    place += finishedFirst || furtherOn;
  }
  return place;
}

std::string RivalMarkerText(int place, float metresAhead) {
  const long metres = std::lround(std::abs(metresAhead));
  return fmt::format("{}{} {}{} m", place, OrdinalSuffix(place), metresAhead < 0.0f ? "-" : "+",
                     metres);
}

RivalMarkers::RivalMarkers(Setup setup)
    : raceCamera_(&setup.raceCamera),
      markers_(std::move(setup.markers)),
      plateReach_(setup.plateReach) {
  for (const Marker& m : markers_) {
    if (!m.root || !m.tip || !m.label) {
      throw std::invalid_argument("the rival markers were built with a missing part");
    }
  }
}

int RivalMarkers::shownCount() const {
  return static_cast<int>(std::ranges::count_if(
      markers_, [](const Marker& m) { return m.root->gameObject().activeSelf(); }));
}

void RivalMarkers::HideFrom(std::size_t first) {
  for (std::size_t i = first; i < markers_.size(); ++i) {
    if (markers_[i].root->gameObject().activeSelf())
      markers_[i].root->gameObject().SetActive(false);
  }
}

void RivalMarkers::LateUpdate() {
  const PlayerCar* player = raceCamera_->player();
  const engine::Camera* camera = engine::Camera::main(scene());
  const engine::Screen* screen = runtime().GetService<engine::Screen>();
  if (!player || !raceCamera_->isRaceOpen() || !camera || !screen || markers_.empty()) {
    HideFrom(0);
    return;
  }
  const std::vector<EnemyCar*> rivals = raceCamera_->rivals();
  std::vector<CarStanding> standings{{player->rank(), player->transform().position().z}};
  for (const EnemyCar* rival : rivals) {
    standings.push_back({rival->rank(), rival->transform().position().z});
  }
  const engine::Canvas* canvas = markers_.front().root->canvas();
  const float scale = canvas ? canvas->ScaleFor(*screen) : 1.0f;
  const glm::vec2 size(static_cast<float>(screen->width), static_cast<float>(screen->height));
  // The whole plate and its tip stay on the screen.
  const float inset = std::max(plateReach_.x, plateReach_.y) * scale * 1.2f;
  std::size_t used = 0;
  for (std::size_t i = 0; i < rivals.size() && used < markers_.size(); ++i) {
    const glm::vec3 at = rivals[i]->transform().position() + glm::vec3(0.0f, 0.6f, 0.0f);
    const glm::vec3 p = camera->WorldToScreenPoint(at, *screen);
    // A rival the screen shows needs no marker, even close to its edge; one it does not show
    // gets its marker far enough in for the plate and the tip.
    const bool behind = p.z <= 0.0f;
    if (!behind && p.x >= 0.0f && p.y >= 0.0f && p.x <= size.x && p.y <= size.y) continue;
    const auto place = PlaceEdgeMarker(glm::vec2(p), behind, size, inset);
    if (!place) continue;
    const Marker& marker = markers_[used++];
    if (!marker.root->gameObject().activeSelf()) marker.root->gameObject().SetActive(true);
    marker.root->SetAnchoredPosition(place->at / scale);
    const glm::vec2 towards(std::cos(place->angle), std::sin(place->angle));
    marker.tip->SetAnchoredPosition(towards * plateReach_);  // round the plate's edge
    marker.tip->transform().SetLocalEulerAngles({0.0f, 0.0f, glm::degrees(place->angle) + 45.0f});
    marker.label->SetText(
        RivalMarkerText(PlaceNow(standings, i + 1), standings[i + 1].z - standings[0].z));
  }
  HideFrom(used);
}

}  // namespace vantrel
