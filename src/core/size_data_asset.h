#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "core/upgrade_data_asset.h"

namespace vantrel {

// Hole-size upgrade, saved under "SizeUpgrade". Besides the bought starting size per level it
// holds the hole's in-level growth steps, the current step (not saved: every initialisation
// starts again from the step that matches the bought size), the camera offsets that follow the
// hole's size, and the hole's speed over its size.
class SizeDataAsset : public UpgradeDataAsset<SizeDataForUpgradeButton> {
 public:
  // `tables.runtimeSizeData` needs at least three steps with increasing sizes (the data loader
  // makes sure).
  SizeDataAsset(SizeDataTables tables, engine::PreferenceStore& prefs);

  // Restarts the growth at step 0, then loads the bought level (which realigns the step).
  void Init() override;

  // The bought level.
  float GetSizeBeforePlay() const;
  float GetSpeedBeforePlay() const;
  float GetInitialSize() const;

  // The growth step.
  float GetSizeWhileRunTime() const;
  float GetRunTimeSpeed() const;
  // Score to gather while at the current step to grow to the next one.
  int GetNextLvlValue() const;
  // Not on the last step, and tempScore has reached the step's threshold.
  bool CanUpgrade(float tempScore) const;
  // One step up; nothing on the last step.
  void UpgradeOnRunTime();
  bool IsRunTimeUpgradeAvailable() const;

  // The camera follow offset: initialOffset_ at the first step's size, moving linearly to
  // finalOffset_ at the last step's size.
  void SetOffsetEndValue();
  glm::vec3 GetInitialOffset() const;
  glm::vec3 GetOffsetOfButton() const;
  glm::vec3 GetRunTimeOffset() const;

 protected:
  // Saves the level, then moves the growth step up to the bought size.
  void SavePreference() override;
  // Levels are bought before play, so the growth step starts again from the restored size.
  void OnLevelRestored() override;

 private:
  void AlignGrowthStep();
  float SpeedForSize(float holeSize) const;
  glm::vec3 OffsetForSize(float holeSize) const;
  int StepCount() const { return static_cast<int>(runtimeSizeData_.size()); }
  const SizeUpgradeOnRunTime& Step(int index) const {
    return runtimeSizeData_[static_cast<std::size_t>(index)];
  }

  std::vector<SizeUpgradeOnRunTime> runtimeSizeData_;
  int runtimeSizeUpgradeLvl_ = 0;
  glm::vec3 initialOffset_;
  // Until SetOffsetEndValue runs the offset stays at initialOffset_ rather than sliding to zero.
  glm::vec3 finalOffset_;
  float speedMultiplier_;
  float speedAdditionalFactor_;
};

}  // namespace vantrel
