#pragma once

#include <string>

#include "tools/level_gen/content_model.h"
#include "tools/level_gen/level_builder.h"

namespace level_gen {

// A text picture of a generated level for whoever tunes the generator: its plan (groups,
// counts, shapes, the hole each needs) and a map of the field seen from above, far side up, one
// letter per variant ('a' the smallest), 'O' where the hole starts.
std::string PreviewText(const ContentModel& content, const GeneratedLevel& level);

}  // namespace level_gen
