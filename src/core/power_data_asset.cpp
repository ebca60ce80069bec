/*
 * Ties the base's level handling to one preference key, used for both loading and saving; the
 * multiplier comes from the base's current entry, so it follows the saved level once Init has run.
 */
#include "core/power_data_asset.h"

#include <utility>

#include "core/player_prefs_keys.h"

namespace vantrel {

PowerDataAsset::PowerDataAsset(UpgradeTable<PowerData> table, engine::PreferenceStore& prefs)
    : UpgradeDataAsset(std::move(table), prefs) {}

void PowerDataAsset::Init() {
  SetCurrentLvl(ReadSavedLevel(PlayerPrefsKeys::kPowerUpgrade));
}

void PowerDataAsset::SavePreference() {
  WriteSavedLevel(PlayerPrefsKeys::kPowerUpgrade);
}

float PowerDataAsset::GetPowerMultiplier() const {
  return Current().powerMultiplier;
}

}  // namespace vantrel
