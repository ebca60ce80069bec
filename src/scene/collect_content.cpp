/*
 * Turns the obstacle catalog and upgrade files into the shared assets of the collect phase.
 * LoadCollectContent checks the files and builds the content; UseUpgrades must follow before the
 * scene is built, because BuildCollect dereferences the upgrade data it sets.
 */
#include "scene/collect_content.h"

#include <stdexcept>

#include "core/upgrade_data_files.h"

namespace scene {

std::vector<vantrel::GrabbedItem> CollectContent::TallyEntries() const {
  std::vector<vantrel::GrabbedItem> entries;
  // The entries point at assets owned by kinds, so they must not outlive this content.
  for (const auto& kind : kinds) entries.push_back({kind.get(), 0});
  return entries;
}

void CollectContent::UseUpgrades(const engine::ResourceStore& resources,
                                 engine::PreferenceStore& prefs) {
  auto loaded = vantrel::LoadUpgradeAssets(resources, prefs);
  // Thrown before anything is assigned, so a failed load leaves the content as it was.
  if (!loaded) throw std::runtime_error(loaded.error());
  upgrades = std::move(loaded.value());
  // The pointer is borrowed from upgrades, so it has to be set again whenever upgrades is
  // replaced.
  for (const auto& kind : kinds) kind->carPower = upgrades.power.get();
}

std::set<std::string> CollectContent::TemplateNames() const {
  std::set<std::string> names;
  for (const vantrel::ObstacleKind& kind : catalog.kinds) names.insert(kind.templateName());
  return names;
}

std::unique_ptr<CollectContent> MakeCollectContent(vantrel::ObstacleCatalog catalog) {
  auto content = std::make_unique<CollectContent>();
  content->catalog = std::move(catalog);
  // Reads the stored catalog because the parameter has been moved from. Each index is copied, so
  // kinds[i] has index i only if the catalog lists its kinds in index order.
  for (const vantrel::ObstacleKind& kind : content->catalog.kinds) {
    auto asset = std::make_unique<vantrel::ObstacleAsset>();
    asset->name = kind.name;
    asset->sprite = kind.sprite;
    asset->index = kind.index;
    asset->projectilePrefab = kind.projectilePrefab;
    asset->value = kind.value;
    content->kinds.push_back(std::move(asset));
  }
  return content;
}

engine::Result<std::unique_ptr<CollectContent>> LoadCollectContent(
    const engine::ResourceStore& resources) {
  using Out = engine::Result<std::unique_ptr<CollectContent>>;
  auto catalog = vantrel::LoadObstacleCatalog(resources);
  engine::PreferenceStore checkOnly;  // in memory: the real assets use the game's store
  // Loaded just to check the files and dropped on return; UseUpgrades loads them again on the real
  // store.
  auto upgrades = vantrel::LoadUpgradeAssets(resources, checkOnly);
  // Every bad file is reported at once, one line each.
  if (!catalog && !upgrades) return Out::Fail(catalog.error() + "\n" + upgrades.error());
  if (!catalog) return Out::Fail(catalog.error());
  if (!upgrades) return Out::Fail(upgrades.error());
  auto content = MakeCollectContent(std::move(catalog.value()));
  content->sizeTables = vantrel::LoadSizeData(resources).value();  // it loaded just above
  return Out::Ok(std::move(content));
}

}  // namespace scene
