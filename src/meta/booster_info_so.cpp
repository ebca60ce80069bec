/*
 * Holds a booster's look, price and stock, and ties the stock to the preference store, with the
 * booster's name as the key.
 */
#include "meta/booster_info_so.h"

#include <utility>

#include "core/player_prefs_keys.h"
#include "platform/store/preference_store.h"

namespace vantrel {

BoosterInfoAsset::BoosterInfoAsset(BoosterRecord record, engine::PreferenceStore& prefs)
    : _icon(std::move(record._icon)),
      _text(std::move(record._text)),
      _price(record._price),
      name_(std::move(record.name)),
      effect_(record.effect),
      prefs_(&prefs) {}

void BoosterInfoAsset::Load() {
  loaded_ = true;
  _count = prefs_->GetIntInRange(name_, 0, StoredCounterRanges::BoosterStock);
}

void BoosterInfoAsset::IncCount() {
  // Without this, a change made before the first Load would count from the initial value and
  // overwrite the saved stock.
  if (!loaded_) Load();
  _count = engine::SaturatingAdd(_count, 1, StoredCounterRanges::BoosterStock);
  if (_onIncCount) _onIncCount();
  Save();
}

void BoosterInfoAsset::OnDecBoosterCount() {
  if (!loaded_) Load();
  _count = engine::SaturatingAdd(_count, -1, StoredCounterRanges::BoosterStock);
  // No callback here, unlike IncCount: whoever takes one refreshes its own display.
  Save();
}

void BoosterInfoAsset::RestoreCount(std::int32_t count) {
  // Changes memory only; the store is not written.
  _count = count;
  if (_onIncCount) _onIncCount();
}

void BoosterInfoAsset::Save() {
  prefs_->SetInt(name_, _count);
}

}  // namespace vantrel
