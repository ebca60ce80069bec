/*
 * Ties the power upgrade to its own key in the store: Init reads the level and SavePrefrence
 * writes it under that same key, while the multiplier comes from the current level's entry.
 */
#include "meta/power_data_so.h"

#include <utility>

#include "core/player_prefs_keys.h"

namespace vantrel {

PowerData_SO::PowerData_SO(UpgradeTable<PowerData> table, engine::PreferenceStore& prefs)
    : UpgradeData_SO(std::move(table), prefs) {}

void PowerData_SO::Init() {
  SetCurrentLvl(ReadSavedLevel(PlayerPrefsKeys::PowerUpgrade));
}

void PowerData_SO::SavePrefrence() {
  WriteSavedLevel(PlayerPrefsKeys::PowerUpgrade);
}

float PowerData_SO::GetPowerMultiplier() const {
  return Current().PowerMultiplier;
}

}  // namespace vantrel
