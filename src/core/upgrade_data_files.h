#pragma once

#include <cstddef>
#include <string_view>

#include "core/upgrade_records.h"
#include "platform/store/json_reader.h"
#include "platform/store/resource_store.h"

namespace vantrel {

// The upgrade kinds' tuned data, one file each under assets/data/, in the asset's own field
// names:
//   TimeData_SO.json   {"_incrementData": [{"PriceToUpgrade": 30, "TimeInSec": 45}, ...]}
//   PowerData_SO.json  {"_incrementData": [{"PriceToUpgrade": 50, "PowerMultiplier": 1.0}, ...]}
//   SizeData_SO.json   {"_incrementData": [{"PriceToUpgrade": 40, "HoleSize": 1.0}, ...],
//                       "_runtimeSizeData": [{"HoleSize": 1.0, "ReqValForUpgrade": 6}, ...],
//                       "_initialOffset": [x, y, z],
//                       "_speedMultiplier": 1.5, "_speedAdditionalFactor": 4.5}
// Every field is required and held to its range (data/content_ranges.h), and no other field is
// allowed: 1 to kMaxUpgradeLevels levels, 3 to kMaxUpgradeLevels growth steps with increasing
// sizes, and a hole speed above 0 at every size. A problem is reported as
// "<file>: <field>: <what>".
inline constexpr std::string_view kTimeDataFile = "TimeData_SO";
inline constexpr std::string_view kPowerDataFile = "PowerData_SO";
inline constexpr std::string_view kSizeDataFile = "SizeData_SO";
// The most levels an upgrade table, and growth steps the size data, may have.
inline constexpr std::size_t kMaxUpgradeLevels = 1000;

engine::Result<UpgradeTable<TimeData>> LoadTimeData(const engine::ResourceStore& store);
engine::Result<UpgradeTable<PowerData>> LoadPowerData(const engine::ResourceStore& store);
engine::Result<SizeDataTables> LoadSizeData(const engine::ResourceStore& store);

// The readers behind the loaders; they throw engine::DataError.
UpgradeTable<TimeData> ReadTimeData(const engine::JsonReader& file);
UpgradeTable<PowerData> ReadPowerData(const engine::JsonReader& file);
SizeDataTables ReadSizeData(const engine::JsonReader& file);

}  // namespace vantrel
