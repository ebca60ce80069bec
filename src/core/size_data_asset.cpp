/*
 * Turns the bought level and the current growth step into the hole's size, speed and camera
 * offset. Both go through the same formulas: the level's size for the values before play, the
 * step's size for those during play. Loading and saving a level both end in AlignGrowthStep, which
 * catches the step up with the bought size. Until SetOffsetEndValue has run, both ends of the
 * camera's slide are equal and the offset does not change.
 */
#include "core/size_data_asset.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/player_prefs_keys.h"

namespace vantrel {

SizeDataAsset::SizeDataAsset(SizeDataTables tables, engine::PreferenceStore& prefs)
    : UpgradeDataAsset(std::move(tables.levels), prefs),
      runtimeSizeData_(std::move(tables.runtimeSizeData)),
      initialOffset_(tables.initialOffset),
      finalOffset_(tables.initialOffset),
      speedMultiplier_(tables.speedMultiplier),
      speedAdditionalFactor_(tables.speedAdditionalFactor) {
  // Checked on the member, as the argument's vector has been moved from. SetOffsetEndValue indexes
  // the third step from the end.
  if (runtimeSizeData_.size() < 3) throw std::invalid_argument("the hole needs three growth steps");
}

void SizeDataAsset::Init() {
  // Reset first: SetCurrentLvl saves, and the save only moves the step up, so growth from an
  // earlier level would stay.
  runtimeSizeUpgradeLvl_ = 0;
  SetCurrentLvl(ReadSavedLevel(PlayerPrefsKeys::kSizeUpgrade));
}

void SizeDataAsset::SavePreference() {
  WriteSavedLevel(PlayerPrefsKeys::kSizeUpgrade);
  AlignGrowthStep();
}

void SizeDataAsset::OnLevelRestored() {
  runtimeSizeUpgradeLvl_ = 0;
  AlignGrowthStep();
}

void SizeDataAsset::AlignGrowthStep() {
  // A bought size may already be past the first growth steps: growth goes on from the highest
  // step that is not larger than it. The step never moves down.
  const float bought = GetSizeBeforePlay();
  // With step sizes 1, 1.5, 2 and 3 and a bought size of 2.2, the step goes from 0 to 2.
  while (runtimeSizeUpgradeLvl_ < StepCount() - 1 &&
         Step(runtimeSizeUpgradeLvl_ + 1).holeSize <= bought) {
    runtimeSizeUpgradeLvl_ += 1;
  }
}

float SizeDataAsset::GetSizeBeforePlay() const {
  return Current().holeSize;
}

float SizeDataAsset::GetSpeedBeforePlay() const {
  return SpeedForSize(GetSizeBeforePlay());
}

float SizeDataAsset::GetInitialSize() const {
  return incrementData_.front().holeSize;
}

float SizeDataAsset::GetSizeWhileRunTime() const {
  return Step(runtimeSizeUpgradeLvl_).holeSize;
}

float SizeDataAsset::GetRunTimeSpeed() const {
  return SpeedForSize(GetSizeWhileRunTime());
}

int SizeDataAsset::GetNextLvlValue() const {
  return Step(runtimeSizeUpgradeLvl_).reqValForUpgrade;
}

bool SizeDataAsset::CanUpgrade(float tempScore) const {
  return IsRunTimeUpgradeAvailable() && tempScore >= static_cast<float>(GetNextLvlValue());
}

void SizeDataAsset::UpgradeOnRunTime() {
  if (IsRunTimeUpgradeAvailable()) runtimeSizeUpgradeLvl_ += 1;
}

bool SizeDataAsset::IsRunTimeUpgradeAvailable() const {
  return runtimeSizeUpgradeLvl_ < StepCount() - 1;
}

// With five steps sized 1 to 5 the ratio is 3 / 1, so the final offset is three times the initial
// one; with just three steps it is 1.
void SizeDataAsset::SetOffsetEndValue() {
  // The ratio is taken at the third step from the end, so the camera pulls back a little less
  // than the hole grows over the last steps.
  finalOffset_ = initialOffset_ * (Step(StepCount() - 3).holeSize / Step(0).holeSize);
}

glm::vec3 SizeDataAsset::GetInitialOffset() const {
  return initialOffset_;
}

glm::vec3 SizeDataAsset::GetOffsetOfButton() const {
  return OffsetForSize(GetSizeBeforePlay());
}

glm::vec3 SizeDataAsset::GetRunTimeOffset() const {
  return OffsetForSize(GetSizeWhileRunTime());
}

float SizeDataAsset::SpeedForSize(float holeSize) const {
  return holeSize * speedMultiplier_ + speedAdditionalFactor_;
}

glm::vec3 SizeDataAsset::OffsetForSize(float holeSize) const {
  const float first = Step(0).holeSize;
  const float last = Step(StepCount() - 1).holeSize;
  // Equal ends would divide by zero, so they give 0. A bought size beyond the last step is held at
  // the final offset.
  const float t =
      first == last ? 0.0f : std::clamp((holeSize - first) / (last - first), 0.0f, 1.0f);
  return initialOffset_ + (finalOffset_ - initialOffset_) * t;
}

}  // namespace vantrel
