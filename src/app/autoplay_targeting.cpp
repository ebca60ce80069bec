#include "app/autoplay_targeting.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <unordered_map>

namespace app {

namespace {

// Of two equally valuable groups, one this much further away is worth half as much.
constexpr float kDistanceHalving = 4.0f;
// The previous target stays while it is worth at least this share of the best.
constexpr float kKeepShare = 0.7f;

float GroupRadius(const SeenHole& hole) {
  return std::max(1.5f, 1.2f * hole.scale);
}

}  // namespace

bool Fits(const SeenHole& hole, const SeenObstacle& obstacle) {
  return obstacle.holeScaleNeeded <= hole.scale;
}

std::optional<SteerTarget> ChooseTarget(const SeenHole& hole,
                                        const std::vector<SeenObstacle>& obstacles,
                                        const std::optional<SteerTarget>& previous) {
  std::vector<const SeenObstacle*> fitting;
  for (const SeenObstacle& o : obstacles) {
    // A body the physics has thrown to no place at all (under an extreme force) is no target.
    const bool placed = std::isfinite(o.position.x) && std::isfinite(o.position.y);
    if (placed && Fits(hole, o)) fitting.push_back(&o);
  }
  if (fitting.empty()) return std::nullopt;

  // Objects in cells one group radius wide: a group is found in the 3 x 3 cells round its seed.
  const float radius = GroupRadius(hole);
  // Far-flung bodies share the outermost cells, so that a cell's index always fits an int.
  auto cellOf = [radius](glm::vec2 p) {
    constexpr float kOutermost = 1e6f;
    return glm::ivec2(
        static_cast<int>(std::clamp(std::floor(p.x / radius), -kOutermost, kOutermost)),
        static_cast<int>(std::clamp(std::floor(p.y / radius), -kOutermost, kOutermost)));
  };
  auto key = [](glm::ivec2 c) {
    return (static_cast<std::int64_t>(c.x) << 32) ^ static_cast<std::uint32_t>(c.y);
  };
  std::unordered_map<std::int64_t, std::vector<const SeenObstacle*>> cells;
  for (const SeenObstacle* o : fitting) cells[key(cellOf(o->position))].push_back(o);

  auto groupAround = [&](const SeenObstacle& seed) {
    SteerTarget t;
    t.seedId = seed.id;
    float value = 0.0f;
    glm::vec2 weighted{0.0f};
    const glm::ivec2 home = cellOf(seed.position);
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        auto cell = cells.find(key(home + glm::ivec2(dx, dy)));
        if (cell == cells.end()) continue;
        for (const SeenObstacle* o : cell->second) {
          if (glm::distance(o->position, seed.position) > radius) continue;
          value += o->value;
          weighted += o->value * o->position;
        }
      }
    }
    // Aim at the group's centre of value (its seed, when the group is worth nothing), where the
    // hole's centre can reach.
    const glm::vec2 centre = value > 0.0f ? weighted / value : seed.position;
    t.point = glm::clamp(centre, hole.reachMin, hole.reachMax);
    const float distance = glm::distance(hole.position, t.point);
    t.score = value / (1.0f + distance / kDistanceHalving);
    return t;
  };

  std::optional<SteerTarget> best;
  std::optional<SteerTarget> kept;
  for (const SeenObstacle* seed : fitting) {
    const SteerTarget t = groupAround(*seed);
    // Ties go to the lower id, so the choice never depends on the order objects were found in.
    if (!best || t.score > best->score || (t.score == best->score && t.seedId < best->seedId)) {
      best = t;
    }
    if (previous && seed->id == previous->seedId) kept = t;
  }
  if (kept && kept->score >= kKeepShare * best->score) return kept;
  return best;
}

glm::vec2 StickToward(const SeenHole& hole, glm::vec2 point) {
  const glm::vec2 to = point - hole.position;
  const float distance = glm::length(to);
  if (distance < 1e-4f) return glm::vec2(0.0f);
  // Full deflection until half a hole away, then in proportion (but enough to stay out of the
  // stick's dead zone).
  const float strength = std::clamp(distance / (0.5f * hole.scale), 0.35f, 1.0f);
  return to / distance * strength;
}

}  // namespace app
