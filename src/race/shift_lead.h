#pragma once

#include <vector>

#include "platform/tween/ease_curve.h"

namespace vantrel {

// How far the player's car runs ahead of the path it would take with no tap at all, and how fast
// that lead grows. A rewarded shift (a positive boost) adds its boost to the car's speed for the
// rest of the race, with a surge on top that fades along the boost curve; a shift of no boost
// changes nothing; a bad shift (a negative boost) stalls the car for a while: it loses the
// boost's speed for stallTime seconds, so it costs the same ground whenever it comes. Nothing
// here ever takes ground away for a rewarded shift, so a "Good!" or "Perfect!" is never worse
// than no tap.
class ShiftLead {
 public:
  struct Tuning {
    engine::tween::EaseCurve surgeCurve = engine::tween::EaseCurve::Linear();  // 0 -> 1
    float surgeGain = 0.0f;  // extra speed at the shift, per unit of boost
    float surgeTime = 1.0f;  // seconds until the surge has faded
    float stallTime = 0.0f;  // seconds a bad shift holds the car back
  };

  // A stall never takes more than this share of the path's own speed: the car never stops.
  static constexpr float kMaxStallShare = 0.5f;

  explicit ShiftLead(Tuning tuning) : tuning_(std::move(tuning)) {}

  // A shift with this boost, now.
  void Add(float boost);
  // Advances by dt seconds while the untapped path moves at pathSpeed; returns the lead speed
  // over that step.
  float Step(float dt, float pathSpeed);

  float lead() const { return lead_; }
  // The speed that rewarded shifts have added for good.
  float addedSpeed() const { return added_; }
  // The lead's speed in the last step (surges and stalls included).
  float leadSpeed() const { return leadSpeed_; }
  // Whether a bad shift is holding the car back now.
  bool stalling() const { return !stalls_.empty(); }

 private:
  struct Shift {
    float at = 0.0f;
    float boost = 0.0f;
  };

  Tuning tuning_;
  float clock_ = 0.0f;
  float lead_ = 0.0f;
  float added_ = 0.0f;
  float leadSpeed_ = 0.0f;
  std::vector<Shift> surges_;
  std::vector<Shift> stalls_;
};

}  // namespace vantrel
