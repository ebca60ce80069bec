#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collect/obstacle_catalog.h"
#include "core/level_manager.h"
#include "data/level_so.h"
#include "meta/upgrade_records.h"
#include "platform/store/resource_store.h"
#include "scene/collect_content.h"
#include "scene/level_templates.h"
#include "scene/race_content.h"

namespace app {

// The content under an assets folder, loaded once for the checks, each file through the game's
// own reader. A file that does not load keeps its error and leaves its value empty; the checks
// that need it then skip what they cannot check (its error is reported once, by the loading).
class ContentUnderTest {
 public:
  explicit ContentUnderTest(const engine::ResourceStore& resources);

  const engine::ResourceStore& resources() const { return *resources_; }
  // A file under the assets folder as messages name it, the way the loaders do.
  std::string FilePath(const std::string& relative) const;

  std::optional<VANTREL::ObstacleCatalog> catalog;
  // The obstacle kinds as the game scene uses them (their Obstacle_SO assets and the level
  // tally's entries); empty when obstacles.json did not load.
  std::unique_ptr<scene::CollectContent> collect;
  std::optional<VANTREL::SizeDataTables> sizeData;
  std::optional<VANTREL::UpgradeTable<VANTREL::TimeData>> timeData;
  std::optional<VANTREL::UpgradeTable<VANTREL::PowerData>> powerData;
  std::optional<VANTREL::LevelSequence> levelSequence;
  std::optional<std::map<std::string, VANTREL::Level_SO>> levelInfos;
  // The car models, the car table and the race's tuning, checked against one another.
  std::unique_ptr<scene::RaceContent> race;

  // Every file under levels/Levels and levels/Bonus, by resource name ("Levels/Level_3
  // Variant"), sorted; and those that loaded.
  std::vector<std::string> templateNames;
  std::vector<scene::LevelTemplate> templates;

  // The errors of the files that did not load, each "<file>: <field>: <what>".
  std::vector<std::string> loadErrors;

 private:
  void LoadTemplates();

  const engine::ResourceStore* resources_;
};

}  // namespace app
