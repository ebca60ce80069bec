#pragma once

#include <string_view>
#include <vector>

#include "meta/booster_info_asset.h"
#include "platform/store/json_reader.h"
#include "platform/store/resource_store.h"

namespace vantrel {

// The boosters of the bar, in its order, in assets/data/boosters.json:
//   {"boosters": [{"name": "Timer", "effect": "Time", "_text": "TIME", "_price": 75,
//                  "_icon": "clock"}, ...]}
// One booster for each effect (Time, Magnet, Speed), the magnet second (its hint points at the
// bar's second button); names distinct, not empty and not a key the game saves anything else
// under (a booster's name is its stock's key); labels and icons not empty; prices 0 or more.
// A problem is reported as "<file>: <field>: <what>".
inline constexpr std::string_view kBoostersFile = "boosters";

std::vector<BoosterRecord> ReadBoosters(const engine::JsonReader& file);
engine::Result<std::vector<BoosterRecord>> LoadBoosters(const engine::ResourceStore& store);

}  // namespace vantrel
