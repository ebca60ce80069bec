/*
 * Keeps one booster's stock in memory and in the preference store under the booster's name.
 * Changes load the saved stock first if needed, then write the new one back.
 */
#include "meta/booster_info_asset.h"

#include <utility>

#include "core/player_prefs_keys.h"
#include "platform/store/preference_store.h"

namespace vantrel {

BoosterInfoAsset::BoosterInfoAsset(BoosterRecord record, engine::PreferenceStore& prefs)
    : icon(std::move(record.icon)),
      text(std::move(record.text)),
      price(record.price),
      name_(std::move(record.name)),
      effect_(record.effect),
      prefs_(&prefs) {}

void BoosterInfoAsset::Load() {
  loaded_ = true;
  count = prefs_->GetIntInRange(name_, 0, StoredCounterRanges::kBoosterStock);
}

void BoosterInfoAsset::IncCount() {
  if (!loaded_) Load();
  count = engine::SaturatingAdd(count, 1, StoredCounterRanges::kBoosterStock);
  // Called after the count changes, because the button reads it. It is empty until a button has
  // started, and calling an empty function would throw.
  if (onIncCount) onIncCount();
  Save();
}

void BoosterInfoAsset::OnDecBoosterCount() {
  if (!loaded_) Load();
  count = engine::SaturatingAdd(count, -1, StoredCounterRanges::kBoosterStock);
  Save();
}

void BoosterInfoAsset::RestoreCount(std::int32_t stock) {
  // loaded_ stays as it was: if still false, the next change reads the store first.
  count = stock;
  if (onIncCount) onIncCount();
}

void BoosterInfoAsset::Save() {
  prefs_->SetInt(name_, count);
}

}  // namespace vantrel
