#include "race/shift_lead.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace vantrel {

void ShiftLead::Add(float boost) {
  if (boost > 0.0f) {
    added_ += boost;
    surges_.push_back({clock_, boost});
  } else if (boost < 0.0f) {
    stalls_.push_back({clock_, -boost});
  }
}

float ShiftLead::Step(float dt, float pathSpeed) {
  if (dt <= 0.0f) return leadSpeed_;
  // Each phase is read at the middle of the step, so the ground a shift gains or loses does not
  // hang on the frame rate.
  const float mid = clock_ + 0.5f * dt;
  float speed = added_;
  const float surgeTime = std::max(tuning_.surgeTime, 1e-3f);
  for (const Shift& surge : surges_) {
    const float done = std::clamp((mid - surge.at) / surgeTime, 0.0f, 1.0f);
    speed += surge.boost * tuning_.surgeGain * (1.0f - tuning_.surgeCurve.Evaluate(done));
  }
  float stall = 0.0f;
  for (const Shift& shift : stalls_) {
    // The part of this step that lies inside the stall.
    const float from = std::max(clock_, shift.at);
    const float to = std::min(clock_ + dt, shift.at + tuning_.stallTime);
    if (to > from) stall += shift.boost * (to - from) / dt;
  }
  speed -= std::min(stall, kMaxStallShare * std::max(pathSpeed, 0.0f));
  clock_ += dt;
  std::erase_if(surges_, [&](const Shift& s) { return clock_ - s.at >= surgeTime; });
  std::erase_if(stalls_, [&](const Shift& s) { return clock_ - s.at >= tuning_.stallTime; });
  leadSpeed_ = speed;
  lead_ += speed * dt;
  return speed;
}

}  // namespace vantrel
