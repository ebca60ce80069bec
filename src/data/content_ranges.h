#pragma once

#include <string_view>
#include <vector>

#include "platform/store/json_reader.h"
#include "platform/store/number_ranges.h"

namespace vantrel {

// The one table of the values every number of the game's content may take: each data file,
// the level templates, the sound manager's file. Each reader of those files reads through
// ContentReader, so the game and `--validate` (which loads through the same readers) take
// and refuse the same numbers, and a number outside its range is refused with the usual
// message: "<file>: <field>: 1e+30 is out of range [0, 100]".
//
// The ranges are generous around the shipped content and tight enough that nothing accepted
// can exhaust memory (the field's borders decide how much backdrop is laid), overflow the
// coins (money, rewards and multipliers keep every payout far inside an int) or stop the flow
// (durations, speeds and counts that a level plays through in minutes, not years).

// The kinds of content file, as the table names them.
namespace content_file {
inline constexpr std::string_view kObstacles = "data/obstacles.json";
inline constexpr std::string_view kSizeData = "data/SizeData_SO.json";
inline constexpr std::string_view kTimeData = "data/TimeData_SO.json";
inline constexpr std::string_view kPowerData = "data/PowerData_SO.json";
inline constexpr std::string_view kLevelManager = "data/level_manager.json";
inline constexpr std::string_view kLevelInfo = "data/level_info.json";
inline constexpr std::string_view kChannels = "data/channels.json";
inline constexpr std::string_view kCollectTuning = "data/collect_tuning.json";
inline constexpr std::string_view kBoosters = "data/boosters.json";
inline constexpr std::string_view kEconomyUi = "data/economy_ui.json";
inline constexpr std::string_view kRanking = "data/ranking.json";
inline constexpr std::string_view kCarModels = "data/car_models.json";
inline constexpr std::string_view kPrefabsData = "data/PrefabsData_SO.json";
inline constexpr std::string_view kRaceTuning = "data/race_tuning.json";
inline constexpr std::string_view kLevelTemplate = "levels/<Levels|Bonus>/Level_<N> Variant.json";
inline constexpr std::string_view kAudio = "audio/audio.json";
}  // namespace content_file

// The ranges of one kind of file; an unknown kind is a programming error (std::out_of_range).
const engine::NumberRanges& ContentRanges(std::string_view kind);
// Every kind, in the order above.
const std::vector<const engine::NumberRanges*>& AllContentRanges();

// file, reading its numbers against the ranges of its kind.
inline engine::JsonReader ContentReader(const engine::JsonReader& file, std::string_view kind) {
  return file.WithRanges(ContentRanges(kind));
}

}  // namespace vantrel
