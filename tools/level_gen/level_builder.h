#pragma once

// One generated level template: its plan, its field and where every object stands.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/level_gen/content_model.h"
#include "tools/level_gen/field_layout.h"
#include "tools/level_gen/level_plan.h"

namespace level_gen {

struct GeneratedLevel {
  std::string path;  // "Levels/Level_3 Variant", as the level manager loads it
  std::string levelInfo;
  Field field;
  LevelPlan plan;
  FieldLayout layout;
  // What makes it a bad level: an object that found no room, or objects the starting hole
  // cannot grow into. Empty for a good one.
  std::vector<std::string> problems;
};

// The field of a level: sized for the room its objects take, never smaller than 12 x 16, the
// hole starting 4 in from the near border.
Field FieldFor(const ContentModel& content, const LevelPlan& plan);

// Generates template `index` (a bonus template when `bonus`) from `seed`; the same arguments
// give the same level. Throws std::invalid_argument when the content has nothing to place.
GeneratedLevel BuildLevel(const ContentModel& content, int index, bool bonus, std::uint64_t seed);

// Every template the game loads: indices 1..totalLevels under Levels/, and the bonus indices
// again under Bonus/.
std::vector<GeneratedLevel> BuildAllLevels(const ContentModel& content, std::uint64_t seed);

}  // namespace level_gen
