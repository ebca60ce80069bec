#pragma once

namespace vantrel {

// Where a tap on the gauge lands: the zone ends are ascending needle values (0 rest, 1 full
// scale); each bound belongs to the zone above it, and everything from the green end up is late.
struct NeedleZones {
  float firstRedZoneEndVal = 0.0f;
  float yellowZoneEndVal = 0.0f;
  float orangeZoneEndVal = 0.0f;
  float greenZoneEndVal = 0.0f;
};

// The speed each verdict adds to the player's car ("Too Early!" and "Too Late!" share the red).
struct ZoneBoosts {
  float redZoneBoost = 0.0f;
  float yellowZoneBoost = 0.0f;
  float orangeZoneBoost = 0.0f;
  float greenZoneBoost = 0.0f;
};

enum class Verdict { TooEarly, Early, Good, Perfect, TooLate };

Verdict RateNeedle(const NeedleZones& zones, float value);
// "Too Early!", "Early!", "Good!", "Perfect!", "Too Late!".
const char* VerdictText(Verdict verdict);
float BoostOf(Verdict verdict, const ZoneBoosts& boosts);

}  // namespace vantrel
