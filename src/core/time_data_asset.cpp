/*
 * Ties the shared level logic to the timer table: Init clamps the saved level and, through
 * SetCurrentLvl and SavePreference, writes the usable one back.
 */
#include "core/time_data_asset.h"

#include <utility>

#include "core/player_prefs_keys.h"

namespace vantrel {

TimeDataAsset::TimeDataAsset(UpgradeTable<TimeData> table, engine::PreferenceStore& prefs)
    : UpgradeDataAsset(std::move(table), prefs) {}

void TimeDataAsset::Init() {
  SetCurrentLvl(ReadSavedLevel(PlayerPrefsKeys::kTimeUpgrade));
}

void TimeDataAsset::SavePreference() {
  WriteSavedLevel(PlayerPrefsKeys::kTimeUpgrade);
}

int TimeDataAsset::GetTime() const {
  return Current().timeInSec;
}

}  // namespace vantrel
