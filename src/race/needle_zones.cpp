/*
 * Rates a needle value against the zone ends, then maps the verdict to its label and its boost.
 */
#include "race/needle_zones.h"

namespace vantrel {

Verdict RateNeedle(const NeedleZones& zones, float value) {
  // The first end above the value decides, so the ends must ascend: with 0.2, 0.4, 0.6 and 0.8, a
  // value of exactly 0.4 is not below the second end and rates Good.
  if (value < zones.firstRedZoneEndVal) return Verdict::TooEarly;
  if (value < zones.yellowZoneEndVal) return Verdict::Early;
  if (value < zones.orangeZoneEndVal) return Verdict::Good;
  if (value < zones.greenZoneEndVal) return Verdict::Perfect;
  return Verdict::TooLate;
}

const char* VerdictText(Verdict verdict) {
  switch (verdict) {
    case Verdict::TooEarly:
      return "Too Early!";
    case Verdict::Early:
      return "Early!";
    case Verdict::Good:
      return "Good!";
    case Verdict::Perfect:
      return "Perfect!";
    case Verdict::TooLate:
      return "Too Late!";
  }
  // Reached only by a value outside the enumerators.
  return "";
}

float BoostOf(Verdict verdict, const ZoneBoosts& boosts) {
  switch (verdict) {
    case Verdict::TooEarly:
    case Verdict::TooLate:
      return boosts.redZoneBoost;
    case Verdict::Early:
      return boosts.yellowZoneBoost;
    case Verdict::Good:
      return boosts.orangeZoneBoost;
    case Verdict::Perfect:
      return boosts.greenZoneBoost;
  }
  return 0.0f;
}

}  // namespace vantrel
