/*
 * Restores and saves the level of the time upgrade under its own preference key, and reads the
 * seconds from the table entry of the current level.
 */
#include "meta/time_data_so.h"

#include <utility>

#include "core/player_prefs_keys.h"

namespace vantrel {

TimeData_SO::TimeData_SO(UpgradeTable<TimeData> table, engine::PreferenceStore& prefs)
    : UpgradeData_SO(std::move(table), prefs) {}

void TimeData_SO::Init() {
  SetCurrentLvl(ReadSavedLevel(PlayerPrefsKeys::TimeUpgrade));
}

void TimeData_SO::SavePrefrence() {
  WriteSavedLevel(PlayerPrefsKeys::TimeUpgrade);
}

int TimeData_SO::GetTime() const {
  return Current().TimeInSec;
}

}  // namespace vantrel
