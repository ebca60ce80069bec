#include "core/collected_count_text.h"

#include <fmt/format.h>

#include "core/level.h"
#include "core/level_manager.h"
#include "core/managers.h"
#include "platform/ui/text.h"

namespace vantrel {

std::string CollectedCountText::Format(int swallowed, int objects) {
  return fmt::format("{} of {}", swallowed, objects);
}

void CollectedCountText::Refresh() {
  const LevelManager* levels = Managers::levelManager(runtime());
  engine::Text* text = text_.Get();
  if (!levels || !text) return;
  const Level* level = levels->currentLvl.Get();
  const int swallowed = levels->totalGrabbedCount;
  const int objects = level ? level->totalObstacles : 0;
  if (swallowed == shownSwallowed_ && objects == shownObjects_) return;
  shownSwallowed_ = swallowed;
  shownObjects_ = objects;
  text->SetText(Format(swallowed, objects));
}

}  // namespace vantrel
