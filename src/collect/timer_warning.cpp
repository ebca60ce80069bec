/*
 * Watches the timer after each update and reacts once to every new whole second inside the warning
 * range. The last second handled is the only state: it stops repeats within a second and tells
 * whether there is a warning to undo.
 */
#include "collect/timer_warning.h"

#include <cmath>

#include "collect/my_timer.h"
#include "feedback/game_audio.h"
#include "platform/runtime/clamp_to_int.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/text.h"

namespace vantrel {

TimerWarning::TimerWarning(engine::tween::TweenManager& tweens, GameAudio& audio, MyTimer& timer,
                           engine::Text& time, Look look)
    : tweens_(&tweens), audio_(&audio), timer_(&timer), time_(&time), look_(look) {}

std::string TimerWarning::PulseId() const {
  return std::to_string(transform().GetInstanceID()) + "Pulse";
}

void TimerWarning::OnEnable() {
  Calm();
}

void TimerWarning::LateUpdate() {
  const MyTimer* timer = timer_;
  // The whole second the timer shows (it rounds the time left up).
  const int second = engine::ClampToInt(std::ceil(timer->remainingSec()));
  // With 10.4 seconds left the rounded second is 11 and nothing happens; at 10.0 the warning
  // starts. Calming only when a second was recorded avoids resetting the look on every quiet
  // frame.
  if (!timer->isTimerStarted() || second > kWarningSeconds || second < 1) {
    if (shownSecond_ != 0) Calm();
    return;
  }
  if (second == shownSecond_) return;
  shownSecond_ = second;
  time_->SetColor(look_.warning);
  tweens_->Kill(PulseId());
  // A pulse killed midway leaves the object swollen, and the next one would start from that size.
  transform().SetLocalScale(glm::vec3(1.0f));
  engine::tween::Scale(*tweens_, transform(), look_.pulseScale, 0.12f)
      .SetEase(engine::tween::Ease::OutQuad)
      .SetLoops(2, engine::tween::LoopType::Yoyo)
      .SetId(PulseId())
      .SetTarget(*this);
  audio_->TimerTick();
}

void TimerWarning::Calm() {
  shownSecond_ = 0;
  tweens_->Kill(PulseId());
  transform().SetLocalScale(glm::vec3(1.0f));
  time_->SetColor(look_.normal);
}

void TimerWarning::OnDestroy() {
  tweens_->Kill(PulseId());
}

}  // namespace vantrel
