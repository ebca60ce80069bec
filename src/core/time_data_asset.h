#pragma once

#include "core/upgrade_data_asset.h"

namespace vantrel {

// Level-time upgrade: the length of the level timer per level, saved under "TimeUpgrade".
class TimeDataAsset : public UpgradeDataAsset<TimeData> {
 public:
  TimeDataAsset(UpgradeTable<TimeData> table, engine::PreferenceStore& prefs);

  void Init() override;
  // Seconds of the level timer at the current level.
  int GetTime() const;

 protected:
  void SavePreference() override;
};

}  // namespace vantrel
