#include "tools/level_gen/level_builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace level_gen {

namespace {

// A different stream per template, so changing one level's recipe leaves the others alone.
std::uint64_t LevelSeed(std::uint64_t seed, int index, bool bonus) {
  return seed * 1000003ull + static_cast<std::uint64_t>(index) * 7919ull + (bonus ? 104729ull : 0);
}

std::vector<SweptObject> PlacedSweep(const ContentModel& content, const FieldLayout& layout) {
  std::vector<SweptObject> objects;
  for (const PlacedObject& o : layout.objects) {
    const Variant& v = content.variants[static_cast<std::size_t>(o.variant)];
    objects.push_back({v.value, v.minHoleSize});
  }
  std::stable_sort(objects.begin(), objects.end(), [](const SweptObject& a, const SweptObject& b) {
    return a.minHoleSize < b.minHoleSize;
  });
  return objects;
}

}  // namespace

Field FieldFor(const ContentModel& content, const LevelPlan& plan) {
  // Objects (with the air round them) cover under a third of the field: room to drive between
  // the groups, close enough that the field never feels empty.
  float covered = 0.0f;
  for (const GroupPlan& g : plan.groups) {
    const float reach = content.variants[static_cast<std::size_t>(g.variant)].footprint + 0.3f;
    covered += static_cast<float>(g.count) * glm::pi<float>() * reach * reach;
  }
  const float area = covered / (plan.bonus ? 0.35f : 0.3f);
  const float width = std::max(12.0f, std::round(std::sqrt(area / 1.4f) * 0.5f) * 2.0f);
  const float depth = std::max(16.0f, std::round(area / width));
  Field field;
  field.min = {-0.5f * width, -4.0f};
  field.max = {0.5f * width, depth - 4.0f};
  // The start object stands just in front of the hole's starting place, and the ground either
  // side of it stays clear: its label reaches there on a wide screen once the start screen's
  // camera has drawn back for a grown hole, and nothing may stand over it.
  field.keepOuts.push_back({{0.0f, -4.0f}, 1.8f});
  field.keepOuts.push_back({{-4.0f, -4.0f}, 2.8f});
  field.keepOuts.push_back({{4.0f, -4.0f}, 2.8f});
  return field;
}

GeneratedLevel BuildLevel(const ContentModel& content, int index, bool bonus, std::uint64_t seed) {
  engine::Random random(LevelSeed(seed, index, bonus));
  GeneratedLevel level;
  level.path = fmt::format("{}/Level_{} Variant", bonus ? "Bonus" : "Levels", index);
  level.levelInfo = bonus ? content.bonusInfo : content.standardInfo;
  level.plan = PlanLevel(content, index, bonus, random);
  level.field = FieldFor(content, level.plan);
  level.layout = LayOutField(content, level.plan, level.field, random);
  if (level.layout.dropped > 0) {
    level.problems.push_back(
        fmt::format("{} objects found no room on the field", level.layout.dropped));
  }
  if (!Sweep(content.growth, PlacedSweep(content, level.layout)).everyObjectFitted) {
    level.problems.push_back(fmt::format("the starting hole cannot grow into all {} objects",
                                         level.layout.objects.size()));
  }
  return level;
}

std::vector<GeneratedLevel> BuildAllLevels(const ContentModel& content, std::uint64_t seed) {
  std::vector<GeneratedLevel> levels;
  for (int index = 1; index <= content.totalLevels; ++index) {
    levels.push_back(BuildLevel(content, index, false, seed));
  }
  for (int index : content.bonusIndices) levels.push_back(BuildLevel(content, index, true, seed));
  return levels;
}

}  // namespace level_gen
