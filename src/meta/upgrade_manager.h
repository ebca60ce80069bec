#pragma once

#include "platform/runtime/component.h"

namespace VANTREL {

struct UpgradeAssets;

// The upgrade data's owner in the game scene: it reloads the size, time and power levels at every
// initialisation and gives the car-power multiplier. The panel that sells upgrades between levels
// is not built yet; Init says so once.
class UpgradeManager : public engine::Component {
 public:
  // The assets must outlive the component.
  explicit UpgradeManager(UpgradeAssets& upgrades);

  // Fifth step of the registry's initialisation: the three upgrade levels reload from the store
  // (time, size, power) and the camera's end offset is recomputed.
  void Init();
  // The start object closes the panel when play starts.
  void CloseUpgradePanel();
  // After each result, once per level.
  void OnGameFinish(bool state);
  float GetCurrentMultiplier() const;

 private:
  UpgradeAssets* upgrades_;
};

}  // namespace VANTREL
