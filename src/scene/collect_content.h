#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "collect/obstacle_catalog.h"
#include "core/upgrade_records.h"
#include "data/grabbed_item.h"
#include "data/obstacle_asset.h"
#include "meta/upgrade_assets.h"
#include "platform/store/resource_store.h"

namespace scene {

// What the collect phase is built from: the obstacle kinds of data/obstacles.json and one
// ObstacleAsset per kind, shared for the whole run.
struct CollectContent {
  vantrel::ObstacleCatalog catalog;
  std::vector<std::unique_ptr<vantrel::ObstacleAsset>> kinds;  // kinds[i] has index i
  // The size, time and power data on the run's save store (UseUpgrades); their files are
  // checked when the content loads.
  vantrel::UpgradeAssets upgrades;
  // The size data as its file gives it, which the placement of the levels is checked against:
  // the hole the first level starts with, and the hole at its last growth step.
  vantrel::SizeDataTables sizeTables;

  // Makes the upgrade data on prefs (which must outlive the content) and lets every kind's value
  // follow its car power. Throws std::runtime_error when the files no longer load.
  void UseUpgrades(const engine::ResourceStore& resources, engine::PreferenceStore& prefs);

  // The level tally's entries: one per kind, in index order.
  std::vector<vantrel::GrabbedItem> TallyEntries() const;
  // The template names a level may place ("Obstacle/<Kind>").
  std::set<std::string> TemplateNames() const;
};

// Loads and checks data/obstacles.json and the three upgrade data files; the error names the
// file and the field, one line for each bad file.
engine::Result<std::unique_ptr<CollectContent>> LoadCollectContent(
    const engine::ResourceStore& resources);
std::unique_ptr<CollectContent> MakeCollectContent(vantrel::ObstacleCatalog catalog);

}  // namespace scene
