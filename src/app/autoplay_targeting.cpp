#include "app/autoplay_targeting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <limits>

namespace app {

namespace {

// Of two equally valuable groups, one this much further away is worth half as much.
constexpr float kDistanceHalving = 4.0f;
// The previous target stays while it is worth at least this share of the best.
constexpr float kKeepShare = 0.7f;
// How far a seed's best case is raised before it is compared: far above any rounding.
constexpr double kBoundMargin = 1e-3;

float GroupRadius(const SeenHole& hole) {
  return std::max(1.5f, 1.2f * hole.scale);
}

// The largest squared distance whose root is at most radius. The square root rounds exactly and
// never falls as its argument grows, so comparing a squared distance with this gives the same
// answer as comparing the distance itself with the radius, without taking a root per pair.
float LargestSquareWithin(float radius) {
  constexpr float kUp = std::numeric_limits<float>::infinity();
  float square = radius * radius;
  while (std::sqrt(square) > radius) square = std::nextafter(square, 0.0f);
  while (std::sqrt(std::nextafter(square, kUp)) <= radius) square = std::nextafter(square, kUp);
  return square;
}

// A cell's place in row-major order (rows by y, then x), as one number: the cell indices are
// within a few million of zero, so each fits 32 bits once moved up by 2^31.
std::uint64_t CellKey(glm::ivec2 cell) {
  constexpr std::int64_t kBias = std::int64_t{1} << 31;
  return (static_cast<std::uint64_t>(cell.y + kBias) << 32) |
         static_cast<std::uint64_t>(cell.x + kBias);
}

// A fitting object filed under its cell; order is its place among the fitting objects.
struct CellEntry {
  std::uint64_t key = 0;
  std::uint32_t order = 0;
  glm::vec2 position{0.0f};
  float value = 0.0f;
};

}  // namespace

bool Fits(const SeenHole& hole, const SeenObstacle& obstacle) {
  return obstacle.holeScaleNeeded <= hole.scale;
}

std::optional<SteerTarget> ChooseTarget(const SeenHole& hole,
                                        const std::vector<SeenObstacle>& obstacles,
                                        const std::optional<SteerTarget>& previous) {
  // Objects in cells one group radius wide: a group is found in the 3 x 3 cells round its seed.
  const float radius = GroupRadius(hole);
  // Far-flung bodies share the outermost cells, so that a cell's index always fits an int.
  auto cellOf = [radius](glm::vec2 p) {
    constexpr float kOutermost = 1e6f;
    return glm::ivec2(
        static_cast<int>(std::clamp(std::floor(p.x / radius), -kOutermost, kOutermost)),
        static_cast<int>(std::clamp(std::floor(p.y / radius), -kOutermost, kOutermost)));
  };

  // The fitting objects, row by row of cells, each row's cells left to right, each cell's
  // objects in the order they were given: the three cells of a row round a seed then lie side by
  // side, and a group adds its objects up in the same order whatever the layout. The bot asks
  // several times a second, so the lists are kept from one call to the next.
  thread_local std::vector<CellEntry> cells;
  thread_local std::vector<const SeenObstacle*> fitting;
  cells.clear();
  fitting.clear();
  for (const SeenObstacle& o : obstacles) {
    // A body the physics has thrown to no place at all (under an extreme force) is no target.
    const bool placed = std::isfinite(o.position.x) && std::isfinite(o.position.y);
    if (!placed || !Fits(hole, o)) continue;
    const auto order = static_cast<std::uint32_t>(fitting.size());
    fitting.push_back(&o);
    cells.push_back({CellKey(cellOf(o.position)), order, o.position, o.value});
  }
  if (fitting.empty()) return std::nullopt;
  const float withinSquared = LargestSquareWithin(radius);
  std::sort(cells.begin(), cells.end(), [](const CellEntry& a, const CellEntry& b) {
    return a.key != b.key ? a.key < b.key : a.order < b.order;
  });

  // Where the three rows of cells round a seed lie in the list.
  struct Block {
    std::size_t begin[3], end[3];
  };
  auto blockAround = [&](const SeenObstacle& seed) {
    Block block;
    const glm::ivec2 home = cellOf(seed.position);
    const auto byKey = [](const CellEntry& e, std::uint64_t key) { return e.key < key; };
    for (int row = 0; row < 3; ++row) {
      const auto first = std::lower_bound(cells.begin(), cells.end(),
                                          CellKey(home + glm::ivec2(-1, row - 1)), byKey);
      const auto past =
          std::lower_bound(first, cells.end(), CellKey(home + glm::ivec2(2, row - 1)), byKey);
      block.begin[row] = static_cast<std::size_t>(first - cells.begin());
      block.end[row] = static_cast<std::size_t>(past - cells.begin());
    }
    return block;
  };

  auto groupAround = [&](const SeenObstacle& seed, const Block& block) {
    SteerTarget t;
    t.seedId = seed.id;
    float value = 0.0f;
    glm::vec2 weighted{0.0f};
    for (int row = 0; row < 3; ++row) {
      for (std::size_t i = block.begin[row]; i < block.end[row]; ++i) {
        const CellEntry& e = cells[i];
        // No branch on whether an object is inside (its guess would often be wrong): one
        // outside adds a zero, which changes nothing, as the sums never become a negative zero.
        const glm::vec2 apart = seed.position - e.position;
        const float share = glm::dot(apart, apart) <= withinSquared ? e.value : 0.0f;
        value += share;
        weighted += share * e.position;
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

  // Most seeds are plainly beaten: worth at most everything in their cells, and at least as far
  // from the hole as their seed's reachable place less a group radius (the aim is within a radius
  // of the seed, and keeping it inside the borders moves it no further from there). A seed whose
  // best case is below a score some seed really has is not worked out: the margin is far above
  // the rounding of either side, so no seed that could win or tie is left out. That holds only
  // for values that cannot take away (none negative or unknown) and a hole at a known place.
  const bool boundsHold = std::isfinite(hole.position.x) && std::isfinite(hole.position.y) &&
                          std::ranges::all_of(cells, [](const CellEntry& e) {
                            return std::isfinite(e.value) && e.value >= 0.0f;
                          });
  thread_local std::vector<double> worthBefore;  // the values of the entries before each one
  worthBefore.assign(1, 0.0);
  for (const CellEntry& e : cells) worthBefore.push_back(worthBefore.back() + e.value);
  auto bestCase = [&](const SeenObstacle& seed, const Block& block) {
    double worth = 0.0;
    for (int row = 0; row < 3; ++row) {
      worth += worthBefore[block.end[row]] - worthBefore[block.begin[row]];
    }
    const glm::vec2 reachable = glm::clamp(seed.position, hole.reachMin, hole.reachMax);
    const double nearest =
        std::max(0.0, static_cast<double>(glm::distance(hole.position, reachable)) - radius);
    return worth / (1.0 + nearest / kDistanceHalving) * (1.0 + kBoundMargin) + kBoundMargin;
  };
  // A score to beat from the start: the better of the groups round the seed nearest the hole and
  // round the last target's seed, which is usually still about the best.
  double toBeat = -std::numeric_limits<double>::infinity();
  if (boundsHold) {
    auto raiseTo = [&](const SeenObstacle& seed) {
      toBeat = std::max<double>(toBeat, groupAround(seed, blockAround(seed)).score);
    };
    raiseTo(**std::ranges::min_element(fitting, {}, [&](const SeenObstacle* o) {
      return glm::distance(hole.position, o->position);
    }));
    if (previous) {
      const auto last = std::ranges::find(fitting, previous->seedId, &SeenObstacle::id);
      if (last != fitting.end()) raiseTo(**last);
    }
  }

  // The groups, worked out cell by cell (the seeds of a cell share its block), kept by the
  // seeds' order; a seed left out is one that cannot win.
  thread_local std::vector<std::optional<SteerTarget>> groups;
  groups.assign(fitting.size(), std::nullopt);
  Block block{};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const SeenObstacle& seed = *fitting[cells[i].order];
    if (i == 0 || cells[i].key != cells[i - 1].key) block = blockAround(seed);
    const bool isPrevious = previous && seed.id == previous->seedId;
    if (boundsHold && !isPrevious && bestCase(seed, block) < toBeat) continue;
    const SteerTarget t = groupAround(seed, block);
    toBeat = std::max<double>(toBeat, t.score);
    groups[cells[i].order] = t;
  }

  std::optional<SteerTarget> best;
  std::optional<SteerTarget> kept;
  for (const std::optional<SteerTarget>& t : groups) {
    if (!t) continue;
    // Ties go to the lower id, so the choice never depends on the order objects were found in.
    if (!best || t->score > best->score || (t->score == best->score && t->seedId < best->seedId)) {
      best = t;
    }
    if (previous && t->seedId == previous->seedId) kept = t;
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
