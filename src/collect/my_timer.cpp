#include "collect/my_timer.h"

#include <algorithm>

#include "collect/hole_parent.h"
#include "collect/timer_text.h"
#include "meta/time_data_so.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace vantrel {

MyTimer::MyTimer(engine::tween::TweenManager& tweens, engine::Text& timerTxt,
                 engine::Image& fillImg, TimeDataAsset& timeData, int additionalTime)
    : tweens_(&tweens),
      _timerTxt(timerTxt),
      _fillImg(fillImg),
      _additionalTime(additionalTime),
      _timeData_SO(&timeData) {}

void MyTimer::SetHoleParent(HoleParent* holeParent) {
  _holeParent.Reset(holeParent);
}

std::string MyTimer::TimerTweenId() const {
  return std::to_string(transform().GetInstanceID()) + "Timer";
}

void MyTimer::SetTimerOnInitialize() {
  StopTimerAndHide();
  gameObject().SetActive(true);
  _seconds = _remainingSec = static_cast<float>(_timeData_SO->GetTime());
  SetVisuals();
}

void MyTimer::StartTimer() {
  _isTimerStarted = true;
  const float v = _remainingSec;
  tweens_->Kill(TimerTweenId());
  // Linear on purpose: the library's default ease would make the displayed seconds run at an
  // uneven pace.
  tweens_
      ->Virtual(v, 0.0f, v,
                [this](float left) {
                  _remainingSec = left;
                  SetVisuals();
                })
      .SetEase(engine::tween::Ease::Linear)
      .SetId(TimerTweenId())
      .SetTarget(*this)
      .OnComplete([this] {
        if (HoleParent* hole = _holeParent.Get()) hole->OnCompleteTime();
        StopTimerAndHide();
      });
}

void MyTimer::StopTimerAndHide() {
  tweens_->Kill(TimerTweenId());
  gameObject().SetActive(false);
  _isTimerStarted = false;
}

void MyTimer::OnUpgradeTimer() {
  _seconds = _remainingSec = static_cast<float>(_timeData_SO->GetTime());
  SetVisuals();
}

void MyTimer::IncTimerRunTime() {
  _seconds += static_cast<float>(_additionalTime);
  _remainingSec += static_cast<float>(_additionalTime);
  SetVisuals();
  if (_isTimerStarted) StartTimer();
}

void MyTimer::SetVisuals() {
  if (engine::Text* text = _timerTxt.Get()) text->SetText(TimerText(_remainingSec));
  if (engine::Image* fill = _fillImg.Get()) {
    fill->SetFillAmount(_seconds == 0.0f ? 0.0f : std::clamp(_remainingSec / _seconds, 0.0f, 1.0f));
  }
}

void MyTimer::OnDestroy() {
  tweens_->Kill(TimerTweenId());
}

}  // namespace vantrel
