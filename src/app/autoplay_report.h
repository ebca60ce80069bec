#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

// What the autoplay bot reports about one level it played: one JSON object a line on stdout,
// in this field order:
//   {"level":1,"template":"Levels/Level_1 Variant","bonus":false,"attempt":1,"swallowed":40,
//    "objects":40,"collected":52.0,"total":52.0,"rank":1,"won":true,"coins":130,"game_s":61.3,
//    "wall_ms":240}
// Tools compare these lines between runs: everything but wall_ms depends only on the seed.
struct LevelReport {
  int level = 1;             // the level number shown to the player, from 1
  std::string templatePath;  // "Levels/Level_1 Variant"
  bool bonus = false;
  int attempt = 1;
  int swallowed = 0;         // objects that reached the score trigger
  int objects = 0;           // objects in the level
  double collected = 0.0;    // value swallowed (with the car-power multiplier)
  double total = 0.0;        // the level's base value
  std::optional<int> rank;   // null where the level has no race yet
  std::optional<bool> won;   // null where nothing has settled the level
  std::int64_t coins = 0;    // the balance after the level's payouts
  double gameSeconds = 0.0;  // game time the level took, from its start to the report
  std::int64_t wallMs = 0;   // real time the same took
};

// The report as one line of JSON, without the newline. Values are given one decimal.
std::string FormatReportLine(const LevelReport& report);

}  // namespace app
