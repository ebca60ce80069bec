/*
 * Turns elapsed time into eased progress within a loop and calls back as the tween moves on.
 * Advance takes off the delay, and GoTo starts, renders and completes the tween. Callbacks may
 * kill it, so GoTo tests killed_ between its steps.
 */
#include "platform/tween/tween_core.h"

#include <algorithm>
#include <limits>

namespace engine::tween::detail {

double TweenCore::fullDuration() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(duration) * std::max(loops, 1);
}

void TweenCore::Advance(float dt) {
  elapsed_ += dt;
  if (elapsed_ < delay) return;
  // Time beyond the delay counts: with a delay of 0.5 and 0.6 elapsed, the tween starts at
  // position 0.1.
  GoTo(elapsed_ - delay, false);
}

void TweenCore::GoTo(double position, bool toEnd) {
  if (killed_) return;
  if (hasTarget && !target) {
    // The target is gone: end quietly, without touching it or calling back into game code
    // that may belong to it.
    killed_ = true;
    return;
  }
  if (!started_) {
    started_ = true;
    Begin();
    // Must follow Begin, which sets the ends that Distance measures: 10 units at speed 5 last 2
    // seconds.
    if (speedBased) duration = duration > 0.0f ? Distance() / duration : 0.0f;
    if (onStart) {
      onStart();
      if (killed_) return;
    }
  }

  const bool endless = loops < 0;
  const int loopCount = endless ? 1 : std::max(loops, 1);
  int loop = 0;
  double within = 1.0;  // progress inside the loop, before easing
  bool atEnd = toEnd;
  if (duration <= 0.0f) {
    loop = loopCount - 1;
    atEnd = true;
  } else {
    position = std::clamp(position, 0.0, fullDuration());
    if (position == position_ && !toEnd) return;  // nothing new to show
    // The cap keeps the cast to int from overflowing. At duration 2, position 5 is loop 2 with
    // within 0.5.
    const double wholeLoops = std::min(std::floor(position / duration), 1e9);
    loop = static_cast<int>(wholeLoops);
    if (!endless && position >= fullDuration()) atEnd = true;
    if (atEnd) {
      loop = endless ? loop : loopCount - 1;
    } else {
      within = std::clamp((position - wholeLoops * duration) / duration, 0.0, 1.0);
    }
  }
  position_ = position;

  float t = static_cast<float>(within);
  if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
  Render(curve ? curve->Evaluate(t) : Evaluate(ease, t), loop);
  if (killed_) return;  // a setter or a child's callback may kill it
  if (onUpdate) {
    onUpdate();
    if (killed_) return;
  }

  const int loopsDone = atEnd ? (endless ? loop + 1 : loopCount) : loop;
  // A long step may pass several loops; each gets its callback.
  while (completedLoops_ < loopsDone) {
    ++completedLoops_;
    if (onStepComplete) {
      onStepComplete();
      if (killed_) return;
    }
  }
  if (atEnd && !complete_) {
    // Set before the callbacks, so a Kill inside them does not call onKill a second time.
    complete_ = true;
    if (onComplete) onComplete();
    if (onKill) onKill();
  }
}

void TweenCore::Kill(bool complete) {
  if (killed_) return;
  if (complete && !complete_) {
    // Lifts the -1 that Rewind leaves to 0; toEnd renders even if the position has not changed.
    GoTo(std::max(position_, 0.0), true);
    if (killed_) return;
  }
  // A completed tween has already said goodbye through onKill.
  const bool saidGoodbye = complete_;
  killed_ = true;
  if (saidGoodbye) return;
  OnKilled();
  if (onKill) onKill();
}

std::string TweenCore::Describe(std::string_view kind) const {
  std::string text(kind);
  if (!id.empty()) {
    text += ' ';
    text += id.ToString();
  }
  return text;
}

// Leaves started_ set, so a replay calls neither Begin nor onStart again.
void TweenCore::Rewind() {
  complete_ = false;
  completedLoops_ = 0;
  position_ = -1.0;
}

}  // namespace engine::tween::detail
