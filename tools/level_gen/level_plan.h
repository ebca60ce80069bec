#pragma once

// How much of what goes into one level: the difficulty curve over the level sequence.

#include <vector>

#include "platform/runtime/random.h"
#include "tools/level_gen/content_model.h"
#include "tools/level_gen/layouts.h"

namespace level_gen {

struct GroupPlan {
  int variant = 0;  // index into ContentModel::variants
  int count = 0;
  Shape shape = Shape::Cluster;
};

struct LevelPlan {
  int index = 1;  // template index, from 1
  bool bonus = false;
  float difficulty = 0.0f;  // 0 on the first level, 1 on the last
  int objectCount = 0;
  float largestHoleNeeded = 0.0f;  // the largest minHoleSize in the level
  float rivalPace = 1.0f;          // the race's rivals' speeds times this (no race on a bonus)
  std::vector<GroupPlan> groups;   // smallest objects first: the order a player sweeps them in
};

// The plan of template `index` (of content.totalLevels). Over the sequence the object count
// rises, the objects get larger (each level needs more of the hole's growth) and the share of
// large ones goes up. Each level uses a palette of a few variants, always topped by the largest
// it allows. The first level holds only objects the starting hole swallows. Every plan can be
// swept completely from the starting hole: enough small objects to grow into the large ones.
// Bonus levels are a feast of small and middle objects in generous shapes.
LevelPlan PlanLevel(const ContentModel& content, int index, bool bonus, engine::Random& random);

// The objects of a plan as the sweep check sees them, in sweep order.
std::vector<SweptObject> SweepOrder(const ContentModel& content, const LevelPlan& plan);

}  // namespace level_gen
