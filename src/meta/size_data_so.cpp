/*
 * Tracks two separate positions in the hole's sizes: the bought level, which is saved, and the
 * growth step reached during a run, which is not. Size, speed and camera offset come in pairs, one
 * for each position, and share SpeedForSize and OffsetForSize. SetOffsetEndValue has to run before
 * the offset varies with size, because both ends start out equal.
 */
#include "meta/size_data_so.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/player_prefs_keys.h"

namespace vantrel {

SizeDataAsset::SizeDataAsset(SizeDataTables tables, engine::PreferenceStore& prefs)
    : UpgradeDataAsset(std::move(tables.levels), prefs),
      _runtimeSizeData(std::move(tables.runtimeSizeData)),
      _initialOffset(tables.initialOffset),
      _finalOffset(tables.initialOffset),
      _speedMultiplier(tables.speedMultiplier),
      _speedAdditionalFactor(tables.speedAdditionalFactor) {
  // SetOffsetEndValue reads the third step from the end, which would be a negative index with
  // fewer.
  if (_runtimeSizeData.size() < 3) throw std::invalid_argument("the hole needs three growth steps");
}

void SizeDataAsset::Init() {
  _runtimeSizeUpgradeLvl = 0;
  SetCurrentLvl(ReadSavedLevel(PlayerPrefsKeys::SizeUpgrade));
}

void SizeDataAsset::SavePrefrence() {
  WriteSavedLevel(PlayerPrefsKeys::SizeUpgrade);
  AlignGrowthStep();
}

// Goes back to step 0 first, since aligning only climbs and would keep a step too high for a
// smaller restored size.
void SizeDataAsset::OnLevelRestored() {
  _runtimeSizeUpgradeLvl = 0;
  AlignGrowthStep();
}

void SizeDataAsset::AlignGrowthStep() {
  // A bought size may already be past the first growth steps: growth goes on from the highest
  // step that is not larger than it. The step never moves down.
  const float bought = GetSizeBeforePlay();
  // With step sizes 1, 1.5, 2 and 3 and a bought size of 2, the step climbs from 0 to 2 and stops,
  // as 3 is larger. The bound keeps the look at the next step inside the table.
  while (_runtimeSizeUpgradeLvl < StepCount() - 1 &&
         Step(_runtimeSizeUpgradeLvl + 1).HoleSize <= bought) {
    _runtimeSizeUpgradeLvl += 1;
  }
}

float SizeDataAsset::GetSizeBeforePlay() const {
  return Current().HoleSize;
}

float SizeDataAsset::GetSpeedBeforePlay() const {
  return SpeedForSize(GetSizeBeforePlay());
}

float SizeDataAsset::GetInitialSize() const {
  return _incrementData.front().HoleSize;
}

float SizeDataAsset::GetSizeWhileRunTime() const {
  return Step(_runtimeSizeUpgradeLvl).HoleSize;
}

float SizeDataAsset::GetRunTimeSpeed() const {
  return SpeedForSize(GetSizeWhileRunTime());
}

int SizeDataAsset::GetNextLvlValue() const {
  return Step(_runtimeSizeUpgradeLvl).ReqValForUpgrade;
}

// At the last step this is false whatever the score, so that step's required value is not used
// here.
bool SizeDataAsset::CanUpgrade(float tempScore) const {
  return IsRunTimeUpgradeAvailable() && tempScore >= static_cast<float>(GetNextLvlValue());
}

void SizeDataAsset::UpgradeOnRunTime() {
  if (IsRunTimeUpgradeAvailable()) _runtimeSizeUpgradeLvl += 1;
}

bool SizeDataAsset::IsRunTimeUpgradeAvailable() const {
  return _runtimeSizeUpgradeLvl < StepCount() - 1;
}

// With sizes 1, 2, 4, 6 and 8 the ratio is 4 / 1, so the final offset is four times the initial
// one.
void SizeDataAsset::SetOffsetEndValue() {
  // The ratio is taken at the third step from the end, so the camera pulls back a little less
  // than the hole grows over the last steps.
  _finalOffset = _initialOffset * (Step(StepCount() - 3).HoleSize / Step(0).HoleSize);
}

glm::vec3 SizeDataAsset::GetInitialOffset() const {
  return _initialOffset;
}

glm::vec3 SizeDataAsset::GetOffsetOfButton() const {
  return OffsetForSize(GetSizeBeforePlay());
}

glm::vec3 SizeDataAsset::GetRunTimeOffset() const {
  return OffsetForSize(GetSizeWhileRunTime());
}

float SizeDataAsset::SpeedForSize(float holeSize) const {
  return holeSize * _speedMultiplier + _speedAdditionalFactor;
}

glm::vec3 SizeDataAsset::OffsetForSize(float holeSize) const {
  const float first = Step(0).HoleSize;
  const float last = Step(StepCount() - 1).HoleSize;
  // For sizes from 1 to 5, a hole of 3 gives t = 0.5, halfway between the offsets. Equal ends
  // would divide by zero, so they give 0, and sizes outside the range stay at the nearer end.
  const float t =
      first == last ? 0.0f : std::clamp((holeSize - first) / (last - first), 0.0f, 1.0f);
  return _initialOffset + (_finalOffset - _initialOffset) * t;
}

}  // namespace vantrel
