/*
 * Keeps the reported keys in a set that lasts until the process ends, so a repeated key is dropped
 * even when its message differs.
 */
#include "core/skipped_step.h"

#include <set>
#include <string>

#include "platform/runtime/log.h"

namespace VANTREL {

void ReportSkippedOnce(std::string_view key, std::string_view message) {
  static std::set<std::string, std::less<>> reported;
  if (reported.count(key) > 0) return;
  reported.emplace(key);
  engine::log::Warning("skipped: {}: {}", key, message);
}

}  // namespace VANTREL
