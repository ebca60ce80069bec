#pragma once

namespace vantrel {

// Where a tap on the gauge lands: the zone ends are ascending needle values (0 rest, 1 full
// scale); each bound belongs to the zone above it, and everything from the green end up is late.
struct NeedleZones {
  float _firstRedZoneEndVal = 0.0f;
  float _yellowZoneEndVal = 0.0f;
  float _orangeZoneEndVal = 0.0f;
  float _greenZoneEndVal = 0.0f;
};

// The speed each verdict adds to the player's car ("Too Early!" and "Too Late!" share the red).
struct ZoneBoosts {
  float _redZoneBoost = 0.0f;
  float _yellowZoneBoost = 0.0f;
  float _orangeZoneBoost = 0.0f;
  float _greenZoneBoost = 0.0f;
};

enum class Verdict { TooEarly, Early, Good, Perfect, TooLate };

Verdict RateNeedle(const NeedleZones& zones, float value);
// "Too Early!", "Early!", "Good!", "Perfect!", "Too Late!".
const char* VerdictText(Verdict verdict);
float BoostOf(Verdict verdict, const ZoneBoosts& boosts);

}  // namespace vantrel
