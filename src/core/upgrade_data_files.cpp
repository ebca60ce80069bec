/*
 * Reads the time, power and size upgrade data from JSON into tables and stops at the first value
 * that breaks a rule. Each Load function fetches its document from the store and passes it to the
 * matching Read function, which rejects unknown fields before it reads the known ones. The level
 * list is common to the three kinds, so ReadLevels handles it and takes a callback for the one
 * field that differs. The size data adds growth steps, a camera offset and a speed rule that spans
 * several fields, checked once they are all read.
 */
#include "core/upgrade_data_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "core/json_fields.h"
#include "data/content_ranges.h"

namespace vantrel {

namespace {

using engine::JsonReader;

// The "_incrementData" table: one record per level, each with its price and the field ownField
// that readOwnField reads.
template <class T, class ReadOwnField>
UpgradeTable<T> ReadLevels(const JsonReader& file, std::string_view ownField,
                           ReadOwnField readOwnField) {
  UpgradeTable<T> table;
  // Kept with the table so that a later warning about a saved level outside it can name the file.
  table.source = file.file();
  const std::vector<JsonReader> records = ReadList(file, "_incrementData", kMaxUpgradeLevels);
  // The upgrade asset reads the record of its current level without a check, so an empty table has
  // to fail here, where the field can be named.
  if (records.empty()) file.Field("_incrementData").Fail("needs at least one level, got none");
  for (const JsonReader& record : records) {
    // The price and the kind's own field are the whole record; a HoleSize in a time record, for
    // example, is refused.
    RejectUnknownFields(record, {"PriceToUpgrade", ownField});
    T level;
    level.priceToUpgrade = record.Get<int>("PriceToUpgrade");
    readOwnField(record, level);
    table.incrementData.push_back(level);
  }
  return table;
}

std::vector<SizeUpgradeOnRunTime> ReadGrowthSteps(const JsonReader& file) {
  const std::vector<JsonReader> records = ReadList(file, "_runtimeSizeData", kMaxUpgradeLevels);
  // SizeDataAsset's constructor refuses fewer than three steps as well; failing here reports the
  // field and the count found.
  if (records.size() < 3) {
    file.Field("_runtimeSizeData")
        .Fail(fmt::format("needs at least three growth steps, got {}", records.size()));
  }
  std::vector<SizeUpgradeOnRunTime> steps;
  for (const JsonReader& record : records) {
    RejectUnknownFields(record, {"HoleSize", "ReqValForUpgrade"});
    SizeUpgradeOnRunTime step;
    step.holeSize = record.Get<float>("HoleSize");
    // Sizes 1.0, 1.5, 1.5 fail at the third step. Strict growth keeps the first and last sizes
    // apart, which the camera offset divides by, and lets AlignGrowthStep stop at the first step
    // that is too large. Written as a negated comparison, it also refuses NaN.
    if (!steps.empty() && !(step.holeSize > steps.back().holeSize)) {
      record.Field("HoleSize")
          .Fail(
              fmt::format("growth sizes must increase: {} is not larger than the step before ({})",
                          step.holeSize, steps.back().holeSize));
    }
    step.reqValForUpgrade = record.Get<int>("ReqValForUpgrade");
    steps.push_back(step);
  }
  return steps;
}

glm::vec3 ReadVector3(const JsonReader& file, std::string_view field) {
  const std::vector<float> v = file.GetArray<float>(field);
  // The count has to be checked before the three elements are indexed below.
  if (v.size() != 3) {
    file.Field(field).Fail(fmt::format("expected 3 numbers (x, y, z), got {}", v.size()));
  }
  return {v[0], v[1], v[2]};
}

}  // namespace

UpgradeTable<TimeData> ReadTimeData(const JsonReader& document) {
  const JsonReader file = ContentReader(document, content_file::kTimeData);
  RejectUnknownFields(file, {"_incrementData"});
  return ReadLevels<TimeData>(file, "TimeInSec", [](const JsonReader& record, TimeData& level) {
    level.timeInSec = record.Get<int>("TimeInSec");
  });
}

UpgradeTable<PowerData> ReadPowerData(const JsonReader& document) {
  const JsonReader file = ContentReader(document, content_file::kPowerData);
  RejectUnknownFields(file, {"_incrementData"});
  return ReadLevels<PowerData>(file, "PowerMultiplier",
                               [](const JsonReader& record, PowerData& level) {
                                 level.powerMultiplier = record.Get<float>("PowerMultiplier");
                               });
}

SizeDataTables ReadSizeData(const JsonReader& document) {
  const JsonReader file = ContentReader(document, content_file::kSizeData);
  RejectUnknownFields(file, {"_incrementData", "_runtimeSizeData", "_initialOffset",
                             "_speedMultiplier", "_speedAdditionalFactor"});
  SizeDataTables tables;
  tables.levels = ReadLevels<SizeDataForUpgradeButton>(
      file, "HoleSize", [](const JsonReader& record, SizeDataForUpgradeButton& level) {
        level.holeSize = record.Get<float>("HoleSize");
      });
  tables.runtimeSizeData = ReadGrowthSteps(file);
  tables.initialOffset = ReadVector3(file, "_initialOffset");

  tables.speedMultiplier = file.Get<float>("_speedMultiplier");
  // With a multiplier of 0 or more the speed grows with the size, so the smallest size any
  // table holds decides whether the hole can always move.
  tables.speedAdditionalFactor = file.Get<float>("_speedAdditionalFactor");
  // The growth steps increase, so their first is their smallest, and ReadGrowthSteps has made sure
  // there is one. The bought sizes have no such order and are all compared.
  float smallest = tables.runtimeSizeData.front().holeSize;
  for (const SizeDataForUpgradeButton& level : tables.levels.incrementData) {
    smallest = std::min(smallest, level.holeSize);
  }
  const float slowest = smallest * tables.speedMultiplier + tables.speedAdditionalFactor;
  // With a smallest size of 1.0, a multiplier of 1.5 and an added 4.5, the slowest speed is 6.0
  // and passes; an added -1.5 gives 0 and fails, as a hole at that size would stand still.
  if (!(slowest > 0.0f)) {
    file.Field("_speedAdditionalFactor")
        .Fail(fmt::format("the hole must move at every size, but at size {} its speed "
                          "({} x _speedMultiplier + _speedAdditionalFactor) is {}",
                          smallest, smallest, slowest));
  }
  return tables;
}

// The three loaders return a Result, so a caller gets either the finished table or the problem,
// while the Read functions throw.
engine::Result<UpgradeTable<TimeData>> LoadTimeData(const engine::ResourceStore& store) {
  return engine::ReadDocument<UpgradeTable<TimeData>>(store.LoadData(kTimeDataFile), ReadTimeData);
}

engine::Result<UpgradeTable<PowerData>> LoadPowerData(const engine::ResourceStore& store) {
  return engine::ReadDocument<UpgradeTable<PowerData>>(store.LoadData(kPowerDataFile),
                                                       ReadPowerData);
}

engine::Result<SizeDataTables> LoadSizeData(const engine::ResourceStore& store) {
  return engine::ReadDocument<SizeDataTables>(store.LoadData(kSizeDataFile), ReadSizeData);
}

}  // namespace vantrel
