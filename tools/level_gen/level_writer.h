#pragma once

#include <string>

#include "tools/level_gen/content_model.h"
#include "tools/level_gen/level_builder.h"

namespace level_gen {

// The level template file for a generated level (see assets/levels/README.md): its level info,
// its field, and one grouping object per group with the group's obstacles as children. Numbers
// are rounded to centimetres and whole degrees, so the text is the same on every run.
std::string LevelJson(const ContentModel& content, const GeneratedLevel& level);

}  // namespace level_gen
