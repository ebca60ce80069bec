#include "tools/level_gen/level_plan.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace level_gen {

namespace {

// The first level keeps this much room between an object and the starting opening, so every
// object drops in cleanly rather than balancing on the rim.
constexpr float kFirstLevelFit = 0.8f;
// How much faster than on the first level the last level's rivals race.
constexpr float kRivalPaceRise = 0.2f;

// Trims of the curves for single levels, from balance runs of a casual player: a layout that
// plays quicker or slower than its object count says gets more or fewer objects, a larger
// largest hole or more of the large ones, so each level takes a bigger share of the timer than
// the one two before it. The late levels, where more is left on the ground, hold their rivals
// near level 14's pace (never slower than the level before's), so a race stays winnable.
struct LevelTrim {
  int index;
  float objects;     // the object count times this
  float largest;     // the largest hole the level asks for times this
  float largeShare;  // added to the difficulty the variants' shares are drawn with
  float rivalPace;   // added to the rivals' pace
};
constexpr LevelTrim kLevelTrims[] = {
    {4, 0.92f, 1.0f, 0.0f, 0.0f},        {9, 1.10f, 1.0f, 0.0f, 0.0f},
    {10, 1.04f, 1.0f, 0.0f, 0.0f},       {13, 1.02f, 1.0f, 0.0f, 0.0f},
    {14, 1.015f, 1.0f, 0.0f, 0.0f},      {15, 1.16f, 1.15f, 0.12f, -0.009f},
    {16, 1.12f, 1.15f, 0.35f, -0.016f},  {17, 1.075f, 1.1f, 0.35f, -0.024f},
    {18, 1.045f, 1.0f, -0.15f, -0.032f}, {19, 1.03f, 1.0f, 0.0f, -0.033f},
    {20, 1.0f, 1.0f, 0.0f, -0.03f},
};

LevelTrim TrimOf(int index, bool bonus) {
  if (!bonus) {
    for (const LevelTrim& trim : kLevelTrims) {
      if (trim.index == index) return trim;
    }
  }
  return {index, 1.0f, 1.0f, 0.0f, 0.0f};
}

struct WeightedShape {
  Shape shape;
  int weight;
  int minCount;  // the shape does not read as itself with fewer
};

// Small things pile up and ring round; middle ones stand in rows and blocks; large ones stand
// apart in short rows or loose groups.
std::vector<WeightedShape> ShapesFor(float minHoleSize, bool bonus) {
  if (minHoleSize <= 0.6f) {
    std::vector<WeightedShape> shapes = {{Shape::Pile, 3, 4}, {Shape::Cluster, 2, 3},
                                         {Shape::Ring, 2, 6}, {Shape::Grid, 1, 4},
                                         {Shape::Arc, 2, 4},  {Shape::Row, 1, 3}};
    if (bonus) shapes.push_back({Shape::Spiral, 4, 10});
    return shapes;
  }
  if (minHoleSize <= 1.5f) {
    return {{Shape::Row, 3, 2},  {Shape::Grid, 2, 4},    {Shape::Arc, 2, 4},
            {Shape::Ring, 1, 5}, {Shape::Cluster, 2, 2}, {Shape::Pile, 1, 4}};
  }
  return {{Shape::Row, 2, 2}, {Shape::Cluster, 2, 1}, {Shape::Ring, 1, 4}};
}

Shape PickShape(float minHoleSize, bool bonus, int count, engine::Random& random) {
  const std::vector<WeightedShape> shapes = ShapesFor(minHoleSize, bonus);
  int total = 0;
  for (const WeightedShape& s : shapes) total += count >= s.minCount ? s.weight : 0;
  if (total == 0) return Shape::Cluster;
  int pick = random.Range(0, total);
  for (const WeightedShape& s : shapes) {
    if (count < s.minCount) continue;
    if (pick < s.weight) return s.shape;
    pick -= s.weight;
  }
  return Shape::Cluster;
}

// Objects of one group: many small ones, a few large ones.
int GroupSizeFor(float minHoleSize, bool bonus, engine::Random& random) {
  const float base = (bonus ? 7.0f : 5.0f) / std::pow(std::max(minHoleSize, 0.25f), 0.9f);
  return std::clamp(static_cast<int>(std::lround(base * random.Range(0.7f, 1.3f))), 1, 24);
}

// A variant's share of the objects falls off with the hole it needs and with the ground it
// covers; the fall-off flattens as the levels go on, so later levels hold more large objects.
float Weight(const Variant& v, float difficulty) {
  return std::pow(1.0f / v.minHoleSize, 1.8f - 1.2f * difficulty) / std::sqrt(v.footprint);
}

// A few variants for this level: the largest allowed one (the level's goal), then others drawn by
// weight, each of a kind not yet in the palette while there are such kinds.
std::vector<int> PickPalette(const ContentModel& content, const std::vector<int>& allowed, int size,
                             float difficulty, engine::Random& random) {
  std::vector<int> palette = {allowed.back()};
  std::vector<int> pool(allowed.begin(), allowed.end() - 1);
  auto kindTaken = [&](int v) {
    return std::any_of(palette.begin(), palette.end(), [&](int p) {
      return content.variants[static_cast<std::size_t>(p)].kind ==
             content.variants[static_cast<std::size_t>(v)].kind;
    });
  };
  while (static_cast<int>(palette.size()) < size && !pool.empty()) {
    std::vector<int> fresh;
    for (int v : pool) {
      if (!kindTaken(v)) fresh.push_back(v);
    }
    const std::vector<int>& from = fresh.empty() ? pool : fresh;
    float sum = 0.0f;
    for (int v : from) sum += Weight(content.variants[static_cast<std::size_t>(v)], difficulty);
    float pick = random.Range(0.0f, sum);
    int chosen = from.back();
    for (int v : from) {
      pick -= Weight(content.variants[static_cast<std::size_t>(v)], difficulty);
      if (pick <= 0.0f) {
        chosen = v;
        break;
      }
    }
    palette.push_back(chosen);
    pool.erase(std::find(pool.begin(), pool.end(), chosen));
  }
  // Always something small to start growing on.
  if (std::none_of(palette.begin(), palette.end(), [&](int v) { return v == allowed.front(); })) {
    palette.push_back(allowed.front());
  }
  std::sort(palette.begin(), palette.end());  // variants are sorted by the hole they need
  return palette;
}

std::vector<SweptObject> SweepOf(const ContentModel& content, const std::vector<int>& variants,
                                 const std::vector<int>& counts) {
  std::vector<SweptObject> objects;
  for (std::size_t i = 0; i < variants.size(); ++i) {
    const Variant& v = content.variants[static_cast<std::size_t>(variants[i])];
    for (int n = 0; n < counts[i]; ++n) objects.push_back({v.value, v.minHoleSize});
  }
  return objects;
}

}  // namespace

LevelPlan PlanLevel(const ContentModel& content, int index, bool bonus, engine::Random& random) {
  const Growth& growth = content.growth;
  const float start = growth.startSize;
  if (content.variants.empty()) throw std::invalid_argument("no obstacle kinds to place");
  if (content.variants.front().minHoleSize > start * kFirstLevelFit) {
    throw std::invalid_argument("no obstacle kind fits the starting hole");
  }

  LevelPlan plan;
  plan.index = index;
  plan.bonus = bonus;
  const int total = content.totalLevels;
  plan.difficulty = total > 1 ? static_cast<float>(index - 1) / static_cast<float>(total - 1) : 0;
  const float d = plan.difficulty;
  const float biggest = growth.sizes.back();
  // The largest hole a level asks for, and how many objects it holds.
  const LevelTrim trim = TrimOf(index, bonus);
  const float target = trim.largest * (bonus ? start + (0.4f * biggest - start) * d
                                             : start * kFirstLevelFit +
                                                   (0.6f * biggest - start) * std::pow(d, 1.1f));
  const int objectCount = static_cast<int>(
      std::lround(trim.objects * (bonus ? 70.0f + 90.0f * d : 70.0f + 290.0f * std::pow(d, 1.0f))));
  const int paletteSize = static_cast<int>(std::lround((bonus ? 6.0f : 4.0f) + 4.0f * d));
  // The race gets harder with the level too: the rivals a little faster every level.
  plan.rivalPace = bonus ? 1.0f : 1.0f + kRivalPaceRise * std::pow(d, 0.7f) + trim.rivalPace;

  std::vector<int> allowed;  // smallest first, as the variants are
  for (std::size_t v = 0; v < content.variants.size(); ++v) {
    if (content.variants[v].minHoleSize <= target) {
      allowed.push_back(static_cast<int>(v));
    }
  }
  const std::vector<int> palette = PickPalette(content, allowed, paletteSize, d, random);
  std::vector<float> weights;
  float sum = 0.0f;
  for (int v : palette) {
    weights.push_back(Weight(content.variants[static_cast<std::size_t>(v)], d + trim.largeShare));
    sum += weights.back();
  }
  std::vector<int> counts;
  for (float w : weights) {
    counts.push_back(std::max(2, static_cast<int>(std::lround(objectCount * w / sum))));
  }

  // Sweepable from the starting hole: while some object cannot be reached, add objects of the
  // variants below it; if that does not do it, drop the variants that stay out of reach.
  std::vector<int> variants = palette;
  for (int round = 0;; ++round) {
    const std::vector<SweptObject> objects = SweepOf(content, variants, counts);
    const SweepResult sweep = Sweep(growth, objects);
    if (sweep.everyObjectFitted) break;
    const float needed = objects[static_cast<std::size_t>(sweep.stuckAt)].minHoleSize;
    for (std::size_t i = 0; i < variants.size(); ++i) {
      const bool below =
          content.variants[static_cast<std::size_t>(variants[i])].minHoleSize < needed;
      if (round < 60 && below) counts[i] += std::max(1, counts[i] / 8);
      if (round >= 60 && !below) counts[i] = 0;
    }
  }

  for (std::size_t i = 0; i < variants.size(); ++i) {
    const Variant& variant = content.variants[static_cast<std::size_t>(variants[i])];
    int left = counts[i];
    while (left > 0) {
      int n = std::min(left, GroupSizeFor(variant.minHoleSize, bonus, random));
      if (left - n == 1) n = left;  // no stray single at the end of a variant
      plan.groups.push_back({variants[i], n, PickShape(variant.minHoleSize, bonus, n, random)});
      left -= n;
    }
    plan.objectCount += counts[i];
    if (counts[i] > 0)
      plan.largestHoleNeeded = std::max(plan.largestHoleNeeded, variant.minHoleSize);
  }
  return plan;
}

std::vector<SweptObject> SweepOrder(const ContentModel& content, const LevelPlan& plan) {
  std::vector<SweptObject> objects;
  for (const GroupPlan& g : plan.groups) {
    const Variant& v = content.variants[static_cast<std::size_t>(g.variant)];
    for (int n = 0; n < g.count; ++n) objects.push_back({v.value, v.minHoleSize});
  }
  std::stable_sort(objects.begin(), objects.end(), [](const SweptObject& a, const SweptObject& b) {
    return a.minHoleSize < b.minHoleSize;
  });
  return objects;
}

}  // namespace level_gen
