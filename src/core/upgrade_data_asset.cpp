/*
 * Brings a stored level into the table's range and warns only when it had to change it: with five
 * levels, 7 becomes 4 and -1 becomes 0.
 */
#include "core/upgrade_data_asset.h"

#include <algorithm>

#include "platform/runtime/log.h"

namespace vantrel {

int NearestUpgradeLevel(int stored, int count, std::string_view key, std::string_view source) {
  // count must be at least 1, or the upper bound falls below the lower one, which std::clamp does
  // not allow.
  const int level = std::clamp(stored, 0, count - 1);
  if (level != stored) {
    engine::log::Warning(
        "{}: the saved level {} is outside the table in {} (levels 0 to {}); playing level {}", key,
        stored, source, count - 1, level);
  }
  return level;
}

}  // namespace vantrel
