#include "race/needle_zones.h"

namespace vantrel {

Verdict RateNeedle(const NeedleZones& zones, float value) {
  if (value < zones._firstRedZoneEndVal) return Verdict::TooEarly;
  if (value < zones._yellowZoneEndVal) return Verdict::Early;
  if (value < zones._orangeZoneEndVal) return Verdict::Good;
  if (value < zones._greenZoneEndVal) return Verdict::Perfect;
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
  return "";
}

float BoostOf(Verdict verdict, const ZoneBoosts& boosts) {
  switch (verdict) {
    case Verdict::TooEarly:
    case Verdict::TooLate:
      return boosts._redZoneBoost;
    case Verdict::Early:
      return boosts._yellowZoneBoost;
    case Verdict::Good:
      return boosts._orangeZoneBoost;
    case Verdict::Perfect:
      return boosts._greenZoneBoost;
  }
  return 0.0f;
}

}  // namespace vantrel
