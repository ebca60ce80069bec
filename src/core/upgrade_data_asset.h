#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/game_session.h"
#include "core/upgrade_records.h"
#include "platform/store/preference_store.h"

namespace vantrel {

// Clamps a saved upgrade level into 0..count-1 and reports, naming the key and the table's file,
// when it had to (a saved level the table does not have, e.g. after the table got shorter).
int NearestUpgradeLevel(int stored, int count, std::string_view key, std::string_view source);

// One upgrade kind: its per-level table and the current level, which is saved in the preference
// store. The assets are shared: every holder sees a level change at once. T is UpgradeData or a
// record derived from it.
template <class T>
class UpgradeDataAsset {
 public:
  virtual ~UpgradeDataAsset() = default;
  UpgradeDataAsset(const UpgradeDataAsset&) = delete;
  UpgradeDataAsset& operator=(const UpgradeDataAsset&) = delete;

  // Loads the level from the preference store and writes it back.
  virtual void Init() = 0;

  void ResetData() { SetCurrentLvl(0); }

  // One level up, saved, unless this is the last level. Paying is the caller's job.
  void UpgradeByButton() {
    if (!IsUpgradesAvailable()) return;
    currentLvl_ += 1;
    SavePreference();
  }

  // The run's coin balance covers the price; equality is enough.
  bool HasEnoughMoney(engine::Runtime& runtime) const {
    return GameSession::Of(runtime).coin >= GetPrice();
  }
  bool IsUpgradesAvailable() const { return currentLvl_ < LevelCount() - 1; }
  // The price of the next level; at the last level, that record's price all the same.
  int GetPrice() const { return Current().priceToUpgrade; }
  int GetCurrentLvl() const { return currentLvl_; }

  // Puts back the level a purchase started from when its save did not go through (the store
  // still holds that level), without writing it.
  void RestoreLevel(int v) {
    currentLvl_ = v;
    OnLevelRestored();
  }

 protected:
  // The data loaders never give an empty table; an empty one here is a bug in the caller. The
  // store must outlive the asset.
  UpgradeDataAsset(UpgradeTable<T> table, engine::PreferenceStore& prefs)
      : incrementData_(std::move(table.incrementData)),
        source_(std::move(table.source)),
        prefs_(&prefs) {
    if (incrementData_.empty())
      throw std::invalid_argument(source_ + ": an upgrade table needs a level");
  }

  virtual void SavePreference() = 0;
  // What follows the level when RestoreLevel puts it back.
  virtual void OnLevelRestored() {}

  // Not clamped: every caller passes a level of the table.
  void SetCurrentLvl(int v) {
    currentLvl_ = v;
    SavePreference();
  }

  // The level saved under key, or 0 when none is; a level the table does not have reads as the
  // nearest one it has.
  int ReadSavedLevel(std::string_view key) const {
    return NearestUpgradeLevel(prefs_->GetInt(key, 0), LevelCount(), key, source_);
  }
  void WriteSavedLevel(std::string_view key) { prefs_->SetInt(key, currentLvl_); }

  int LevelCount() const { return static_cast<int>(incrementData_.size()); }
  const T& Current() const { return incrementData_[static_cast<std::size_t>(currentLvl_)]; }

  int currentLvl_ = 0;
  std::vector<T> incrementData_;

 private:
  std::string source_;
  engine::PreferenceStore* prefs_;
};

}  // namespace vantrel
