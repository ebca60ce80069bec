#include "app/validate_checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <regex>

#include "meta/upgrade_data_files.h"

namespace app {

namespace {

template <class T>
void Keep(engine::Result<T> loaded, std::optional<T>& into, std::vector<std::string>& errors) {
  if (loaded) {
    into = std::move(loaded.value());
  } else {
    errors.push_back(loaded.error());
  }
}

std::vector<std::string> ListTemplates(const std::filesystem::path& levelsRoot) {
  std::vector<std::string> names;
  for (const char* folder : {"Levels", "Bonus"}) {
    const std::filesystem::path dir = levelsRoot / folder;
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
      if (entry.path().extension() != ".json") continue;
      names.push_back(std::string(folder) + "/" + entry.path().stem().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

void DataFilesLoad(const ContentUnderTest& content, std::vector<std::string>& problems) {
  problems.insert(problems.end(), content.loadErrors.begin(), content.loadErrors.end());
}

void TemplateFileNames(const ContentUnderTest& content, std::vector<std::string>& problems) {
  static const std::regex pattern(R"((Levels|Bonus)/Level_([1-9][0-9]*) Variant)");
  for (const std::string& name : content.templateNames) {
    if (!std::regex_match(name, pattern)) {
      problems.push_back(fmt::format(
          "levels/{}.json: file name: a level template is named \"Level_<N> Variant.json\"", name));
    }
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

ContentUnderTest::ContentUnderTest(const engine::ResourceStore& resources)
    : resources_(&resources) {
  Keep(VANTREL::LoadObstacleCatalog(resources), catalog, loadErrors);
  Keep(VANTREL::LoadSizeData(resources), sizeData, loadErrors);
  Keep(VANTREL::LoadTimeData(resources), timeData, loadErrors);
  Keep(VANTREL::LoadPowerData(resources), powerData, loadErrors);
  templateNames = ListTemplates(resources.root() / "levels");
}

std::string ContentUnderTest::FilePath(const std::string& relative) const {
  return (resources_->root() / relative).string();
}

const std::vector<ContentCheck>& ContentChecks() {
  static const std::vector<ContentCheck> checks = {
      {"data files load", DataFilesLoad},
      {"template file names", TemplateFileNames},
      {"every obstacle kind has a tally entry", EveryKindHasATallyEntry},
  };
  return checks;
}

}  // namespace app
