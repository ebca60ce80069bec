/*
 * Loads the time, size and power tables and builds one upgrade asset from each, all sharing the
 * given preference store. It is all or nothing: assets are made only when the three loads succeed.
 */
#include "meta/upgrade_assets.h"

#include <string>
#include <utility>

#include "core/upgrade_data_files.h"

namespace vantrel {

engine::Result<UpgradeAssets> LoadUpgradeAssets(const engine::ResourceStore& resources,
                                                engine::PreferenceStore& prefs) {
  auto time = LoadTimeData(resources);
  auto size = LoadSizeData(resources);
  auto power = LoadPowerData(resources);

  // Every bad file is reported at once, so one fix-and-run round mends them all.
  std::string errors;
  // The line break goes in only before a second or later message, so the text neither starts nor
  // ends with an added one.
  const auto report = [&errors](bool ok, const std::string& error) {
    if (ok) return;
    if (!errors.empty()) errors += '\n';
    errors += error;
  };
  report(time.ok(), time.error());
  report(size.ok(), size.error());
  report(power.ok(), power.error());
  // Must come before the value() calls below, which need loaded tables.
  if (!time || !size || !power) return engine::Result<UpgradeAssets>::Fail(errors);

  UpgradeAssets assets;
  assets.time = std::make_unique<TimeDataAsset>(std::move(time.value()), prefs);
  assets.size = std::make_unique<SizeDataAsset>(std::move(size.value()), prefs);
  assets.power = std::make_unique<PowerDataAsset>(std::move(power.value()), prefs);
  return engine::Result<UpgradeAssets>::Ok(std::move(assets));
}

}  // namespace vantrel
