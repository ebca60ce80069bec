/*
 * Places a plan's groups one after another, in plan order, each at a distance from the hole's
 * start that grows with its rank. For each group LayOut gives the spots, FindCentre samples
 * centres for them, and Occupancy says whether every spot is free there. Accepted spots are
 * recorded before the next group is tried, so later groups fit round earlier ones. All draws come
 * from the one random stream passed in, so an added or removed draw changes everything placed
 * after it.
 */
#include "tools/level_gen/field_layout.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <limits>
#include <optional>

namespace level_gen {

namespace {

constexpr int kCentreTries = 90;
// Applies between parts already placed and a new one. Spots of the same part are tested before any
// of them is taken, so only Spacing keeps those apart.
constexpr float kGapBetweenGroups = 0.35f;

struct Disc {
  glm::vec2 centre;
  float radius;
};

// Keeps a reference to the field, which must outlive it.
class Occupancy {
 public:
  explicit Occupancy(const Field& field) : field_(field) {}

  // Touching counts as free. With a border at 9, a margin of 0.5 and a radius of 0.5, p.x may go
  // up to 8.
  bool Free(const glm::vec2& p, float radius) const {
    const float edge = radius + field_.borderMargin;
    if (p.x - edge < field_.min.x || p.x + edge > field_.max.x) return false;
    if (p.y - edge < field_.min.y || p.y + edge > field_.max.y) return false;
    if (glm::distance(p, field_.holeStart) < field_.holeClearRadius + radius) return false;
    for (const Field::KeepOut& k : field_.keepOuts) {
      if (glm::distance(p, k.centre) < k.radius + radius) return false;
    }
    return std::none_of(discs_.begin(), discs_.end(), [&](const Disc& d) {
      return glm::distance(p, d.centre) < d.radius + radius + kGapBetweenGroups;
    });
  }
  void Take(const glm::vec2& p, float radius) { discs_.push_back({p, radius}); }

 private:
  const Field& field_;
  std::vector<Disc> discs_;
};

// Measured centre to centre: a footprint of 0.5 gives 1.06 in a pile and 1.305 in the other
// shapes.
float Spacing(const Variant& variant, Shape shape) {
  // Piles touch; the rest leave a little air so a player sees each object.
  const float air = shape == Shape::Pile ? 0.06f : 0.18f + 0.25f * variant.footprint;
  return 2.0f * variant.footprint + air;
}

// Rows, grids and arcs turn in steps of 15 degrees: tidy without all lying along one axis.
float GroupRotation(Shape shape, engine::Random& random) {
  if (shape == Shape::Row || shape == Shape::Grid || shape == Shape::Arc) {
    return 15.0f * static_cast<float>(random.Range(0, 24));
  }
  return random.Range(0.0f, 360.0f);
}

// The point of a rectangle farthest from any given point is a corner, so four distances are
// enough.
float FarthestFromStart(const Field& field) {
  float far = 0.0f;
  for (const glm::vec2 corner : {field.min, field.max, glm::vec2(field.min.x, field.max.y),
                                 glm::vec2(field.max.x, field.min.y)}) {
    far = std::max(far, glm::distance(corner, field.holeStart));
  }
  return far;
}

// The best free centre for these spots: as close as possible to `desired` from the hole's start.
std::optional<glm::vec2> FindCentre(const std::vector<Spot>& spots, float footprint,
                                    const Occupancy& occupancy, const Field& field, float desired,
                                    engine::Random& random) {
  glm::vec2 spotsMin{0.0f}, spotsMax{0.0f};
  for (const Spot& s : spots) {
    spotsMin = glm::min(spotsMin, s.offset);
    spotsMax = glm::max(spotsMax, s.offset);
  }
  // Narrows the centres to those that keep every spot inside the borders, so no try is wasted
  // there. With min.x -9, spots reaching 3 to the left, footprint 0.5 and margin 0.5, low.x is -5.
  const glm::vec2 low = field.min - spotsMin + glm::vec2(footprint + field.borderMargin);
  const glm::vec2 high = field.max - spotsMax - glm::vec2(footprint + field.borderMargin);
  if (low.x > high.x || low.y > high.y) return std::nullopt;  // wider than the field
  std::optional<glm::vec2> best;
  float bestScore = std::numeric_limits<float>::max();
  for (int attempt = 0; attempt < kCentreTries; ++attempt) {
    const glm::vec2 centre{random.Range(low.x, high.x), random.Range(low.y, high.y)};
    const float score = std::abs(glm::distance(centre, field.holeStart) - desired);
    // The cheap distance test comes first, so the check of every spot against every disc runs only
    // for a centre that would beat the best.
    if (score >= bestScore) continue;
    const bool fits = std::all_of(spots.begin(), spots.end(), [&](const Spot& s) {
      return occupancy.Free(centre + s.offset, footprint);
    });
    if (fits) {
      best = centre;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace

FieldLayout LayOutField(const ContentModel& content, const LevelPlan& plan, const Field& field,
                        engine::Random& random) {
  FieldLayout layout;
  Occupancy occupancy(field);
  const float nearest = field.holeClearRadius + 1.5f;
  const float farthest = 0.8f * FarthestFromStart(field);
  const std::size_t groups = plan.groups.size();
  int part = 0;
  for (std::size_t g = 0; g < groups; ++g) {
    const GroupPlan& group = plan.groups[g];
    const Variant& variant = content.variants[static_cast<std::size_t>(group.variant)];
    // Runs from 0 for the first group to 1 for the last; a lone group gets 0 instead of a division
    // by zero.
    const float rank = groups > 1 ? static_cast<float>(g) / static_cast<float>(groups - 1) : 0.0f;
    // A little scatter in distance so the rings of groups do not read as bands.
    const float desired = nearest + (farthest - nearest) * rank * random.Range(0.8f, 1.1f);
    // A group that finds no room is split: the part that fits goes down, the rest tries again.
    int left = group.count, tryCount = group.count;
    while (left > 0) {
      const int count = std::min(left, tryCount);
      const float rotation = GroupRotation(group.shape, random);
      const std::vector<Spot> spots =
          LayOut(group.shape, count, Spacing(variant, group.shape), rotation, random);
      const auto centre = FindCentre(spots, variant.footprint, occupancy, field, desired, random);
      if (!centre) {
        // Not even a single object fits, so the group is given up and what is left counts as
        // dropped.
        if (count == 1) break;
        // Shrinks on every failure, so the loop ends: 10, 7, 5, 3, 2, 1. It does not grow back
        // within the group; if 7 of 10 fit, the next part is the other 3.
        tryCount = std::max(1, count * 3 / 4);
        continue;
      }
      for (const Spot& s : spots) {
        const glm::vec2 p = *centre + s.offset;
        // Taken only once the whole part has fitted, so a failed try leaves nothing behind.
        occupancy.Take(p, variant.footprint);
        layout.objects.push_back({group.variant, p, s.yawDegrees, static_cast<int>(g), part});
      }
      ++part;
      left -= count;
    }
    layout.dropped += left;
  }
  return layout;
}

}  // namespace level_gen
