#include "meta/booster_info_so.h"

#include <utility>

#include "platform/runtime/log.h"
#include "platform/store/preference_store.h"

namespace VANTREL {

BoosterInfo_SO::BoosterInfo_SO(BoosterRecord record, engine::PreferenceStore& prefs)
    : _icon(std::move(record._icon)),
      _text(std::move(record._text)),
      _price(record._price),
      name_(std::move(record.name)),
      effect_(record.effect),
      prefs_(&prefs) {}

void BoosterInfo_SO::Load() {
  loaded_ = true;
  const std::int32_t stored = prefs_->GetInt(name_, 0);
  if (stored < 0) {
    if (!reportedBadStock_) {
      engine::log::Warning("booster '{}': the saved stock {} is below 0; it counts as 0", name_,
                           stored);
    }
    reportedBadStock_ = true;
    _count = 0;
    return;
  }
  _count = stored;
}

void BoosterInfo_SO::IncCount() {
  if (!loaded_) Load();
  _count += 1;
  if (_onIncCount) _onIncCount();
  Save();
}

void BoosterInfo_SO::OnDecBoosterCount() {
  if (!loaded_) Load();
  _count -= 1;
  Save();
}

void BoosterInfo_SO::Save() {
  prefs_->SetInt(name_, _count);
}

}  // namespace VANTREL
