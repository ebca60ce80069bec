#include "meta/time_data_so.h"

#include <utility>

#include "meta/upgrade_prefs_keys.h"

namespace VANTREL {

TimeData_SO::TimeData_SO(UpgradeTable<TimeData> table, engine::PreferenceStore& prefs)
    : UpgradeData_SO(std::move(table), prefs) {}

void TimeData_SO::Init() {
  SetCurrentLvl(ReadSavedLevel(upgrade_prefs_keys::kTimeUpgrade));
}

void TimeData_SO::SavePrefrence() {
  WriteSavedLevel(upgrade_prefs_keys::kTimeUpgrade);
}

int TimeData_SO::GetTime() const {
  return Current().TimeInSec;
}

}  // namespace VANTREL
