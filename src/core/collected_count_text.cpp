/*
 * Polls the level's tally and rewrites the label only when either number has changed.
 */
#include "core/collected_count_text.h"

#include <fmt/format.h>

#include "core/level_progress.h"
#include "platform/ui/text.h"

namespace vantrel {

std::string CollectedCountText::Format(int swallowed, int objects) {
  return fmt::format("{} of {}", swallowed, objects);
}

void CollectedCountText::Refresh() {
  const LevelProgress* levels = LevelProgress::Of(runtime());
  if (!levels) return;  // no level manager in the scene
  const int swallowed = levels->TotalGrabbedCount();
  const int objects = levels->TotalObstacles();
  // Both shown counts start at -1, so the first refresh writes even a tally of 0 of 0.
  if (swallowed == shownSwallowed_ && objects == shownObjects_) return;
  shownSwallowed_ = swallowed;
  shownObjects_ = objects;
  text_->SetText(Format(swallowed, objects));
}

}  // namespace vantrel
