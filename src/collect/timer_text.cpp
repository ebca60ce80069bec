/*
 * Formats a time as a clock without hours, so 3600 seconds gives 60:00.
 */
#include "collect/timer_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/runtime/clamp_to_int.h"

namespace vantrel {

std::string TimerText(float remainingSec) {
  const int total = engine::ClampToInt(std::ceil(remainingSec), 0);
  return fmt::format("{:02}:{:02}", total / 60, total % 60);
}

}  // namespace vantrel
