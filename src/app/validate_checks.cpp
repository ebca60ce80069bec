#include "app/validate_checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

namespace app {

namespace {

bool Listed(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

void DataFilesLoad(const ContentUnderTest& content, std::vector<std::string>& problems) {
  problems.insert(problems.end(), content.loadErrors.begin(), content.loadErrors.end());
}

void TemplateFileNames(const ContentUnderTest& content, std::vector<std::string>& problems) {
  static const std::regex pattern(R"((Levels|Bonus)/Level_([1-9][0-9]*) Variant)");
  for (const std::string& name : content.templateNames) {
    if (!std::regex_match(name, pattern)) {
      problems.push_back(
          fmt::format("{}: file name: a level template is named \"Level_<N> Variant.json\"",
                      content.FilePath("levels/" + name + ".json")));
    }
  }
}

void EveryIndexHasATemplate(const ContentUnderTest& content, std::vector<std::string>& problems) {
  if (!content.levelSequence) return;
  const VANTREL::LevelSequence& sequence = *content.levelSequence;
  for (int index = 1; index <= sequence._totalLevels; ++index) {
    const auto& bonusList = sequence._bonusLvlCounts;
    const bool bonus = std::find(bonusList.begin(), bonusList.end(), index) != bonusList.end();
    const std::string name = VANTREL::LevelManager::TemplatePath(index, bonus);
    if (Listed(content.templateNames, name)) continue;
    problems.push_back(fmt::format("{}: _totalLevels: level index {} has no template (expected {})",
                                   content.FilePath("data/level_manager.json"), index,
                                   content.FilePath("levels/" + name + ".json")));
  }
}

void EveryKindHasATallyEntry(const ContentUnderTest& content, std::vector<std::string>& problems) {
  if (!content.catalog) return;
  // The level tally has one entry per index 0..n-1; a kind counts into the entry of its Index.
  const auto& kinds = content.catalog->kinds;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const int index = kinds[i].Index;
    const bool inRange = index >= 0 && static_cast<std::size_t>(index) < kinds.size();
    const auto sameIndex = std::count_if(kinds.begin(), kinds.end(),
                                         [&](const auto& other) { return other.Index == index; });
    if (!inRange || sameIndex != 1) {
      problems.push_back(fmt::format(
          "{}: Obstacle_SO[{}].Index: kind '{}' has no tally entry of its own (Index {} of {} "
          "kinds)",
          content.FilePath("data/obstacles.json"), i, kinds[i].name, index, kinds.size()));
    }
  }
}

}  // namespace

const std::vector<ContentCheck>& ContentChecks() {
  static const std::vector<ContentCheck> checks = {
      {"every data file and template loads", DataFilesLoad},
      {"template file names", TemplateFileNames},
      {"every index of the sequence has a template", EveryIndexHasATemplate},
      {"every obstacle kind has a tally entry", EveryKindHasATallyEntry},
  };
  return checks;
}

}  // namespace app
