#include "collect/timer_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace VANTREL {

std::string TimerText(float remainingSec) {
  const int total = std::max(0, static_cast<int>(std::ceil(remainingSec)));
  return fmt::format("{:02}:{:02}", total / 60, total % 60);
}

}  // namespace VANTREL
