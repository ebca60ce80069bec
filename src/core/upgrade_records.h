#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace vantrel {

// One level of an upgrade kind. priceToUpgrade is what going from this level to the next costs.
struct UpgradeData {
  std::int32_t priceToUpgrade = 0;
};

// Size levels: the hole's uniform scale at the start of a level.
struct SizeDataForUpgradeButton : UpgradeData {
  float holeSize = 1.0f;
};

// Time levels: the length of the level timer.
struct TimeData : UpgradeData {
  std::int32_t timeInSec = 60;
};

// Power levels: the factor on every swallowed object's value.
struct PowerData : UpgradeData {
  float powerMultiplier = 1.0f;
};

// One in-level growth step of the hole: its scale, and the score to gather while at this step
// to grow to the next one.
struct SizeUpgradeOnRunTime {
  float holeSize = 1.0f;
  std::int32_t reqValForUpgrade = 0;
};

// The tuned table of one upgrade kind, as read from its data file. `source` names that file in
// messages about the table.
template <class T>
struct UpgradeTable {
  std::string source;
  std::vector<T> incrementData;  // level 0 first; never empty
};

// The size kind's tuned data: its level table, the growth steps and the camera and speed
// tuning that follow the hole's size.
struct SizeDataTables {
  UpgradeTable<SizeDataForUpgradeButton> levels;
  std::vector<SizeUpgradeOnRunTime> runtimeSizeData;  // smallest first, at least three
  glm::vec3 initialOffset{0.0f};
  float speedMultiplier = 0.0f;
  float speedAdditionalFactor = 0.0f;
};

}  // namespace vantrel
