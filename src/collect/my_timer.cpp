/*
 * Runs a countdown as a tween that writes the time left on each step, with the text and the fill
 * redrawn from that value. The full length and the time left are held apart, because their ratio
 * is the fill. The tween is found again by an id built from the transform, so starting, stopping
 * and destroying can each kill it before it calls back into this object.
 */
#include "collect/my_timer.h"

#include <algorithm>

#include "collect/timer_text.h"
#include "core/time_data_asset.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace vantrel {

MyTimer::MyTimer(engine::tween::TweenManager& tweens, engine::Text& timerTxt,
                 engine::Image& fillImg, TimeDataAsset& timeData, int additionalTime)
    : tweens_(&tweens),
      timerTxt_(&timerTxt),
      fillImg_(&fillImg),
      additionalTime_(additionalTime),
      timeDataAsset_(&timeData) {}

std::string MyTimer::TimerTweenId() const {
  return std::to_string(transform().GetInstanceID()) + "Timer";
}

void MyTimer::SetTimerOnInitialize() {
  StopTimerAndHide();
  gameObject().SetActive(true);
  seconds_ = remainingSec_ = static_cast<float>(timeDataAsset_->GetTime());
  SetVisuals();
}

void MyTimer::StartTimer() {
  isTimerStarted_ = true;
  // The value doubles as the duration: 45 seconds left run from 45 to 0 in 45 seconds.
  const float v = remainingSec_;
  tweens_->Kill(TimerTweenId());
  // Linear on purpose: the library's default ease would make the displayed seconds run at an
  // uneven pace.
  tweens_
      ->Virtual(v, 0.0f, v,
                [this](float left) {
                  remainingSec_ = left;
                  SetVisuals();
                })
      .SetEase(engine::tween::Ease::Linear)
      .SetId(TimerTweenId())
      .SetTarget(*this)
      .OnComplete([this] {
        // Listeners run while the timer still counts as started; the flag and the object change
        // only afterwards.
        onTimeUp.Invoke();
        StopTimerAndHide();
      });
}

void MyTimer::StopTimerAndHide() {
  tweens_->Kill(TimerTweenId());
  gameObject().SetActive(false);
  isTimerStarted_ = false;
}

void MyTimer::OnUpgradeTimer() {
  seconds_ = remainingSec_ = static_cast<float>(timeDataAsset_->GetTime());
  SetVisuals();
}

void MyTimer::IncTimerRunTime() {
  seconds_ += static_cast<float>(additionalTime_);
  // Both values grow: 20 of 60 seconds left plus 10 becomes 30 of 70, a fill of about 0.43.
  remainingSec_ += static_cast<float>(additionalTime_);
  SetVisuals();
  // The running tween holds the old start value and would overwrite the added seconds on its next
  // step.
  if (isTimerStarted_) StartTimer();
}

void MyTimer::SetVisuals() {
  timerTxt_->SetText(TimerText(remainingSec_));
  fillImg_->SetFillAmount(seconds_ == 0.0f ? 0.0f
                                           : std::clamp(remainingSec_ / seconds_, 0.0f, 1.0f));
}

void MyTimer::OnDestroy() {
  tweens_->Kill(TimerTweenId());
}

}  // namespace vantrel
