#pragma once

#include <optional>
#include <string>
#include <vector>

#include "collect/obstacle_catalog.h"
#include "meta/upgrade_records.h"
#include "platform/store/resource_store.h"

namespace app {

// The content under an assets folder, loaded once for the checks: each data file through the
// game's own loader. A file that does not load keeps its error and leaves its value empty; the
// checks that need it then skip what they cannot check.
class ContentUnderTest {
 public:
  explicit ContentUnderTest(const engine::ResourceStore& resources);

  const engine::ResourceStore& resources() const { return *resources_; }
  // A file under the assets folder as messages name it, the way the loaders do.
  std::string FilePath(const std::string& relative) const;

  std::optional<VANTREL::ObstacleCatalog> catalog;
  std::optional<VANTREL::SizeDataTables> sizeData;
  std::optional<VANTREL::UpgradeTable<VANTREL::TimeData>> timeData;
  std::optional<VANTREL::UpgradeTable<VANTREL::PowerData>> powerData;

  // The level template files under levels/Levels and levels/Bonus, as resource names
  // ("Levels/Level_3 Variant"), sorted.
  std::vector<std::string> templateNames;

  // The errors of the files that did not load, "<file>: <field>: <what>".
  std::vector<std::string> loadErrors;

 private:
  const engine::ResourceStore* resources_;
};

// One rule about the content. A check adds one line per problem it finds.
struct ContentCheck {
  const char* name;
  void (*run)(const ContentUnderTest& content, std::vector<std::string>& problems);
};

// Every check, in the order they run:
// - every data file loads (obstacle kinds, the three upgrade tables with their prices, growth
//   steps and thresholds);
// - the level template files are named "Level_<N> Variant.json", one per index;
// - every obstacle kind has an entry of its own in the level tally.
const std::vector<ContentCheck>& ContentChecks();

}  // namespace app
