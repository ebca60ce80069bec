#pragma once

#include "core/upgrade_data_asset.h"
#include "data/obstacle_asset.h"

namespace vantrel {

// Car-power upgrade: the factor on every swallowed object's value per level, saved under
// "PowerUpgrade".
class PowerDataAsset final : public UpgradeDataAsset<PowerData>, public CarPower {
 public:
  PowerDataAsset(UpgradeTable<PowerData> table, engine::PreferenceStore& prefs);

  void Init() override;
  // The value factor at the current level.
  float GetPowerMultiplier() const override;

 protected:
  void SavePreference() override;
};

}  // namespace vantrel
