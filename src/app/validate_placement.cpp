/*
 * Compares the hole scale each placed obstacle needs with a size from the upgrade data, and adds
 * one message per obstacle that needs more. Both checks pass a callback to the same walk over the
 * loaded templates and differ in the size they use and the templates they cover. A check whose
 * data did not load returns without adding anything.
 */
#include "app/validate_placement.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "scene/level_placement.h"

namespace app {

namespace {

std::string TemplateFile(const ContentUnderTest& content, const scene::LevelTemplate& level) {
  return content.FilePath("levels/" + level.path + ".json");
}

// Runs check over every obstacle of every template that loaded.
void ForEachObstacle(
    const ContentUnderTest& content,
    const std::function<void(const scene::LevelTemplate&, const scene::PlacedObject&)>& check) {
  if (!content.collect) return;
  for (const scene::LevelTemplate& level : content.templates) {
    for (const scene::PlacedObject& o : scene::PlacedObjectsOf(level, content.collect->catalog)) {
      // Placed objects with no kind are skipped, so the callbacks may use o.kind without testing
      // it.
      if (o.kind) check(level, o);
    }
  }
}

}  // namespace

void FirstLevelFitsTheStartingHole(const ContentUnderTest& content,
                                   std::vector<std::string>& problems) {
  if (!content.sizeData || !content.levelSequence) return;
  const auto& bonus = content.levelSequence->_bonusLvlCounts;
  // Index 1 is looked up in the bonus list first, because that decides which template path it
  // gets.
  const std::string first = VANTREL::LevelManager::TemplatePath(
      1, std::find(bonus.begin(), bonus.end(), 1) != bonus.end());
  // The hole starts a new game at the size of its first upgrade level.
  const float startSize = content.sizeData->levels.incrementData.front().HoleSize;
  ForEachObstacle(content, [&](const scene::LevelTemplate& level, const scene::PlacedObject& o) {
    // An exact fit passes: with a start size of 1.00, a need of 1.00 is accepted and 1.20 is
    // reported.
    if (level.path != first || o.HoleScaleNeeded() <= startSize) return;
    problems.push_back(fmt::format(
        "{}: {}.template: {} needs a hole of scale {:.2f} to drop through, and the hole starts at "
        "{:.2f}: the first level has no timer and ends only when every object is swallowed",
        TemplateFile(content, level), o.where, o.kind->templateName(), o.HoleScaleNeeded(),
        startSize));
  });
}

void EveryObstacleFitsTheGrownHole(const ContentUnderTest& content,
                                   std::vector<std::string>& problems) {
  // The empty test must come before back(), which is undefined on an empty container.
  if (!content.sizeData || content.sizeData->runtimeSizeData.empty()) return;
  // The last entry is taken as the largest size; the entries are not compared.
  const float grown = content.sizeData->runtimeSizeData.back().HoleSize;
  ForEachObstacle(content, [&](const scene::LevelTemplate& level, const scene::PlacedObject& o) {
    if (o.HoleScaleNeeded() <= grown) return;
    problems.push_back(fmt::format(
        "{}: {}.scale: {} needs a hole of scale {:.2f} to drop through, and the hole grows to "
        "{:.2f} at most: it can never be swallowed",
        TemplateFile(content, level), o.where, o.kind->templateName(), o.HoleScaleNeeded(), grown));
  });
}

}  // namespace app
