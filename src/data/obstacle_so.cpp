#include "data/obstacle_so.h"

#include "core/skipped_step.h"

namespace VANTREL {

float Obstacle_SO::GetCalculatedValue() const {
  // The car-power multiplier comes from the upgrade manager, which this build does not have yet.
  ReportSkippedOnce("UpgradeManager.GetCurrentMultiplier",
                    "the car-power multiplier is not available (no UpgradeManager in this build); "
                    "obstacle values count at 1x");
  return Value;
}

}  // namespace VANTREL
