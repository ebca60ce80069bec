#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta/booster_info_asset.h"
#include "meta/rank_data.h"
#include "meta/upgrade_manager.h"
#include "platform/store/json_reader.h"
#include "platform/store/resource_store.h"

namespace engine {
class PreferenceStore;
}

namespace scene {

// How one upgrade kind's button looks.
struct UpgradeButtonLook {
  std::string label;
  std::string icon;
};

// The economy's look, in assets/data/economy_ui.json:
//   {"upgradeButtons": {"Time": {"label": "TIME", "icon": "clock"}, "Size": {...},
//                       "Power": {...}},
//    "upgradeHint": {"_oldSortOrder": 1, "_newSortOrder": 6, "_handOffset": [x, y, z]},
//    "notEnoughMoney": {"text": "NOT ENOUGH COINS"},
//    "coin": {"size": 70}}
// Icons name pictures the game draws; the coin's size is in canvas units, above 0.
struct EconomyLook {
  std::array<UpgradeButtonLook, 3> upgradeButtons;  // time, size, power
  vantrel::UpgradeHintPlacement upgradeHint;
  std::string notEnoughMoneyText;
  float coinSize = 70.0f;
};

// What the economy's screens are built from: the boosters (data/boosters.json), the look and
// the ranking (data/ranking.json).
struct MetaContent {
  std::vector<vantrel::BoosterRecord> boosterRecords;
  EconomyLook look;
  vantrel::RankData rank;
  // The boosters on the run's save store (UseStore), in the bar's order.
  std::vector<std::unique_ptr<vantrel::BoosterInfoAsset>> boosters;

  // Makes the booster assets on prefs, which must outlive them.
  void UseStore(engine::PreferenceStore& prefs);
};

EconomyLook ReadEconomyLook(const engine::JsonReader& file);
// The boosters, with their icons checked against the pictures the game draws.
std::vector<vantrel::BoosterRecord> ReadBoosterLooks(const engine::JsonReader& file);
// The most opponent names the ranking may list.
inline constexpr std::size_t kMaxOpponentNames = 1000;
// The ranking: a base reward for each of 1 to 9 places, at least as many distinct, non-empty
// opponent names as places less one (and at most kMaxOpponentNames), none longer than
// nameLength, and the two row colours; the numbers in their ranges (data/content_ranges.h).
vantrel::RankData ReadRankData(const engine::JsonReader& file);
// Every place a race of `cars` cars can give needs its row and its reward: the message naming
// ranking.json's field when it has too few, nothing when it is good.
std::optional<std::string> CheckRankPlaces(const vantrel::RankData& rank, std::size_t cars);
// Loads and checks the three files; the error names the file and the field, one line for each
// bad file.
engine::Result<std::unique_ptr<MetaContent>> LoadMetaContent(
    const engine::ResourceStore& resources);

}  // namespace scene
