#pragma once

#include <memory>

#include "core/power_data_asset.h"
#include "core/size_data_asset.h"
#include "core/time_data_asset.h"
#include "platform/store/preference_store.h"
#include "platform/store/resource_store.h"

namespace vantrel {

// The three upgrade assets of the game scene. Whoever builds the scene keeps them for the whole
// run and hands plain pointers to the components that read them.
struct UpgradeAssets {
  std::unique_ptr<TimeDataAsset> time;
  std::unique_ptr<SizeDataAsset> size;
  std::unique_ptr<PowerDataAsset> power;
};

// Loads the three data files and makes the assets on the given store (which must outlive them).
// Their levels are not loaded yet: the upgrade manager's Init does that. On failure the error
// holds one line per bad file. The content check can pass an in-memory PreferenceStore.
engine::Result<UpgradeAssets> LoadUpgradeAssets(const engine::ResourceStore& resources,
                                                engine::PreferenceStore& prefs);

}  // namespace vantrel
