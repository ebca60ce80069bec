#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class PreferenceStore;
}

namespace vantrel {

// Which effect a booster's channel reaches in the scene.
enum class BoosterEffect { Time, Magnet, Speed };

// One booster kind as the data gives it (assets/data/boosters.json).
struct BoosterRecord {
  std::string name;  // the asset's name: its stock's key in the store, and its analytics name
  BoosterEffect effect = BoosterEffect::Time;
  std::string icon;  // the picture's name
  std::string text;  // the label
  std::int32_t price = 0;
};

// One booster kind: its look, its price for one use when the stock is empty, and the stock,
// saved under the asset's name. Shared for the whole run; the chest adds to the stock and the
// booster's button uses it.
class BoosterInfoAsset {
 public:
  // The store must outlive the asset.
  BoosterInfoAsset(BoosterRecord record, engine::PreferenceStore& prefs);

  const std::string& name() const { return name_; }
  BoosterEffect effect() const { return effect_; }

  // The stock from the store (0 when absent). A stock outside its range cannot be right (below
  // 0 it would count as available for ever): the store reports it once and it is read as the
  // nearest value in range, and left in the store until the stock next changes.
  void Load();
  // One more in the stock, saved; the button's badge follows. A stock not loaded yet (its
  // button has not started) is loaded first, so the change adds to what is saved.
  void IncCount();
  // One fewer in the stock, saved (loaded first, likewise).
  void OnDecBoosterCount();
  // Puts back the stock a settled level's save did not keep (the store still holds it), without
  // writing it; the button's badge follows.
  void RestoreCount(std::int32_t count);
  // The balance covers one use; equality is enough.
  bool HasEnoughMoney(int coins) const { return coins >= price; }

  std::string icon;
  std::string text;
  std::int32_t price;
  std::int32_t count = 0;
  std::function<void()> onIncCount;  // set by the booster's button

 private:
  void Save();

  std::string name_;
  BoosterEffect effect_;
  engine::PreferenceStore* prefs_;
  bool loaded_ = false;
};

}  // namespace vantrel
