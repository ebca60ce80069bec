#include "race/rival_markers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/place_ordinal.h"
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

namespace {

// A box on the screen, in pixels.
struct Box {
  glm::vec2 lo, hi;
};

bool Overlap(const Box& a, const Box& b) {
  return a.lo.x < b.hi.x && b.lo.x < a.hi.x && a.lo.y < b.hi.y && b.lo.y < a.hi.y;
}

Box Grown(const Box& b, float by) {
  return {b.lo - glm::vec2(by), b.hi + glm::vec2(by)};
}

Box ScreenBoxOf(const engine::RectTransform& rect) {
  Box box{glm::vec2(1e9f), glm::vec2(-1e9f)};
  for (const glm::vec2& corner : rect.screenCorners()) {
    box.lo = glm::min(box.lo, corner);
    box.hi = glm::max(box.hi, corner);
  }
  return box;
}

// A rival out of the picture: the way from the screen's middle towards it, and the point its
// marker's tip turns to.
struct Wanted {
  std::size_t rival;
  glm::vec2 towards;
  glm::vec2 target;
};

// The marker's size and reach in pixels.
struct MarkerShape {
  glm::vec2 plateHalf;
  glm::vec2 reach;  // from the plate's middle to the tip's, across and up
  float tipHalf;
};

// Where the tip stands for a plate at `at` turned to `target`, and the angle it points at.
float TipAngle(const glm::vec2& at, const Wanted& wanted) {
  const glm::vec2 way = wanted.target - at;
  const glm::vec2 d = glm::length(way) > 1e-3f ? way : wanted.towards;
  return std::atan2(d.y, d.x);
}

// The plate and its tip, as one box.
Box Footprint(const glm::vec2& at, float angle, const MarkerShape& shape) {
  const glm::vec2 tip = at + glm::vec2(std::cos(angle), std::sin(angle)) * shape.reach;
  // The tip is a square turned by the angle and a quarter turn.
  const float turned = angle + glm::radians(45.0f);
  const float half = shape.tipHalf * (std::abs(std::cos(turned)) + std::abs(std::sin(turned)));
  return {glm::min(at - shape.plateHalf, tip - glm::vec2(half)),
          glm::max(at + shape.plateHalf, tip + glm::vec2(half))};
}

// The way round a box's edge: from its bottom left corner, right along the bottom, up the
// right side, back along the top and down the left side.
glm::vec2 OnEdge(const Box& box, float along) {
  const glm::vec2 size = box.hi - box.lo;
  const float perimeter = 2.0f * (size.x + size.y);
  float t = std::fmod(along, perimeter);
  if (t < 0.0f) t += perimeter;
  if (t < size.x) return {box.lo.x + t, box.lo.y};
  t -= size.x;
  if (t < size.y) return {box.hi.x, box.lo.y + t};
  t -= size.y;
  if (t < size.x) return {box.hi.x - t, box.hi.y};
  t -= size.x;
  return {box.lo.x, box.hi.y - t};
}

// How far round the edge (as OnEdge walks it) the line from the box's middle along `towards`
// meets it.
float AlongEdge(const Box& box, const glm::vec2& towards) {
  const glm::vec2 middle = 0.5f * (box.lo + box.hi);
  const glm::vec2 half = 0.5f * (box.hi - box.lo);
  const float reach = std::min(std::abs(towards.x) > 1e-6f ? half.x / std::abs(towards.x) : 1e9f,
                               std::abs(towards.y) > 1e-6f ? half.y / std::abs(towards.y) : 1e9f);
  const glm::vec2 p = glm::clamp(middle + towards * reach, box.lo, box.hi);
  const glm::vec2 size = box.hi - box.lo;
  constexpr float kNear = 1e-3f;
  if (p.y <= box.lo.y + kNear) return p.x - box.lo.x;
  if (p.x >= box.hi.x - kNear) return size.x + (p.y - box.lo.y);
  if (p.y >= box.hi.y - kNear) return size.x + size.y + (box.hi.x - p.x);
  return 2.0f * size.x + size.y + (box.hi.y - p.y);
}

// The free spot nearest the marker's own on the screen's edge, else in a row further in; none
// when the screen has no room left for it.
std::optional<glm::vec2> FreeSpot(const Wanted& wanted, const Box& ring, const MarkerShape& shape,
                                  std::span<const Box> taken, float gap) {
  const float rowStep = 2.0f * shape.plateHalf.y + gap;
  const float step = std::max(0.5f * shape.plateHalf.y, 1.0f);
  for (int row = 0; row < 8; ++row) {
    const Box box{ring.lo + glm::vec2(rowStep * static_cast<float>(row)),
                  ring.hi - glm::vec2(rowStep * static_cast<float>(row))};
    if (box.lo.x > box.hi.x || box.lo.y > box.hi.y) break;
    const float perimeter = 2.0f * ((box.hi.x - box.lo.x) + (box.hi.y - box.lo.y));
    const float own = AlongEdge(box, wanted.towards);
    for (float away = 0.0f; away <= 0.5f * perimeter; away += step) {
      for (const float along : {own + away, own - away}) {
        const glm::vec2 at = OnEdge(box, along);
        const Box footprint = Grown(Footprint(at, TipAngle(at, wanted), shape), 0.5f * gap);
        const bool free = std::ranges::none_of(
            taken, [&](const Box& other) { return Overlap(footprint, other); });
        if (free) return at;
        if (away == 0.0f) break;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

RivalMarkers::RivalMarkers(Setup setup)
    : raceCamera_(&setup.raceCamera),
      markers_(std::move(setup.markers)),
      plateSize_(setup.plateSize),
      tipSize_(setup.tipSize),
      keepClear_(std::move(setup.keepClear)),
      topBand_(setup.topBand) {
  for (const Marker& m : markers_) {
    if (!m.root || !m.tip || !m.label) {
      throw std::invalid_argument("the rival markers were built with a missing part");
    }
  }
  if (std::ranges::find(keepClear_, nullptr) != keepClear_.end()) {
    throw std::invalid_argument("the rival markers were given a missing part to keep clear");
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
  const glm::vec2 middle = 0.5f * size;

  std::vector<Wanted> wanted;
  for (std::size_t i = 0; i < rivals.size(); ++i) {
    const glm::vec3 at = rivals[i]->transform().position() + glm::vec3(0.0f, 0.6f, 0.0f);
    const glm::vec3 p = camera->WorldToScreenPoint(at, *screen);
    // A rival the screen shows needs no marker, even close to its edge. One behind the camera
    // projects mirrored: its marker points the other way, out past the screen's edge.
    const bool behind = p.z <= 0.0f;
    if (!behind && p.x >= 0.0f && p.y >= 0.0f && p.x <= size.x && p.y <= size.y) continue;
    glm::vec2 towards = glm::vec2(p) - middle;
    if (behind) towards = -towards;
    if (glm::length(towards) < 1e-3f) towards = {0.0f, -1.0f};  // straight behind: down
    const glm::vec2 target = behind ? middle + glm::normalize(towards) * 1e5f : glm::vec2(p);
    wanted.push_back({i, towards, target});
  }
  // The nearest rivals first: they keep their own spots.
  std::ranges::stable_sort(wanted, {}, [&](const Wanted& w) {
    return std::abs(standings[w.rival + 1].z - standings[0].z);
  });

  const MarkerShape shape{0.5f * plateSize_ * scale,
                          (0.5f * plateSize_ + glm::vec2(0.25f * tipSize_)) * scale,
                          0.5f * tipSize_ * scale};
  // The plate and its tip, turned any way, stay on the screen.
  const glm::vec2 inset = shape.reach + glm::vec2(shape.tipHalf * std::sqrt(2.0f) + 2.0f);
  const Box ring{inset, glm::max(size - inset, inset)};
  const float gap = 6.0f * scale;
  std::vector<Box> taken{{{0.0f, size.y - topBand_ * scale}, {size.x, size.y + 1.0f}}};
  for (const engine::RectTransform* part : keepClear_) {
    if (part->gameObject().activeInHierarchy()) taken.push_back(Grown(ScreenBoxOf(*part), gap));
  }

  std::size_t used = 0;
  for (const Wanted& w : wanted) {
    if (used == markers_.size()) break;
    const std::optional<glm::vec2> spot = FreeSpot(w, ring, shape, taken, gap);
    if (!spot) continue;
    const float angle = TipAngle(*spot, w);
    taken.push_back(Footprint(*spot, angle, shape));
    const Marker& marker = markers_[used++];
    if (!marker.root->gameObject().activeSelf()) marker.root->gameObject().SetActive(true);
    marker.root->SetAnchoredPosition(*spot / scale);
    const glm::vec2 reach = shape.reach / scale;
    marker.tip->SetAnchoredPosition(glm::vec2(std::cos(angle), std::sin(angle)) * reach);
    marker.tip->transform().SetLocalEulerAngles({0.0f, 0.0f, glm::degrees(angle) + 45.0f});
    marker.label->SetText(RivalMarkerText(PlaceNow(standings, w.rival + 1),
                                          standings[w.rival + 1].z - standings[0].z));
  }
  HideFrom(used);
}

}  // namespace vantrel
