// The save store's reads: the input is written as the save file, opened through the game's
// PreferenceStore and every key the game saves is read, written and read back. Whatever the
// file holds, reads give a value and a write that reports success reads back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/player_prefs_keys.h"
#include "fuzz_support.h"
#include "meta/booster_data_files.h"
#include "platform/store/preference_store.h"
#include "platform/store/resource_store.h"

namespace {

using Keys = vantrel::PlayerPrefsKeys;

struct Key {
  std::string name;
  bool text = false;
};

const std::vector<Key>& KnownKeys() {
  static const std::vector<Key> keys = [] {
    fuzz::QuietLog();
    std::vector<Key> all = {{Keys::kLevelCount},
                            {Keys::kTempLvl},
                            {Keys::kAttemptCount},
                            {Keys::kSizeUpgrade},
                            {Keys::kPowerUpgrade},
                            {Keys::kTimeUpgrade},
                            {Keys::kPlayerName, true},
                            {Keys::kCarSelector, true},
                            {Keys::kCoin},
                            {"Sound"},
                            {"Haptic"},
                            {"FirstTimeHaptic"}};
    // Each booster's stock is saved under its name.
    auto boosters = vantrel::LoadBoosters(engine::ResourceStore(fuzz::ShippedAssets()));
    if (!boosters) std::abort();
    for (const vantrel::BoosterRecord& booster : boosters.value()) all.push_back({booster.name});
    return all;
  }();
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<Key>& keys = KnownKeys();
  fuzz::TempFolder folder;
  fuzz::WriteFile(folder.path() / engine::PreferenceStore::kFileName,
                  std::string_view(reinterpret_cast<const char*>(data), size));
  engine::PreferenceStore store;
  store.Open(folder.path());
  for (const Key& key : keys) {
    if (key.text) {
      store.GetString(key.name, "default");
    } else {
      store.GetInt(key.name, 7);
    }
    store.HasKey(key.name);
  }
  // The store still takes writes, and keeps what it took.
  const Key& key = keys[size % keys.size()];
  if (key.text) {
    if (store.SetString(key.name, "written") && store.GetString(key.name) != "written") {
      std::abort();
    }
  } else if (store.SetInt(key.name, 12345) && store.GetInt(key.name) != 12345) {
    std::abort();
  }
  return 0;
}
