#pragma once

#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/signal.h"

namespace engine {
class Image;
class Text;
namespace tween {
class TweenManager;
}
}  // namespace engine

namespace vantrel {

class TimeDataAsset;

// The collect phase's countdown: the time left as "{0:00}:{1:00}" and as a draining fill. Its
// length comes from the time upgrade; the time booster lengthens it; at zero it ends the
// collect phase. The countdown is linear: one displayed second per second of game time.
class MyTimer : public engine::Component {
 public:
  MyTimer(engine::tween::TweenManager& tweens, engine::Text& timerTxt, engine::Image& fillImg,
          TimeDataAsset& timeData, int additionalTime);

  // Raised when the countdown reaches zero, before the timer hides. The hole, made after the
  // timer with it, listens and ends the collect phase.
  engine::Signal<> onTimeUp;

  // Shown and full, not running (every level but the first).
  void SetTimerOnInitialize();
  // Counts down from the time left.
  void StartTimer();
  // Stops without completing and hides.
  void StopTimerAndHide();
  // A time level was bought: its length replaces the current one.
  void OnUpgradeTimer();
  // The time booster: more seconds, and a running countdown restarts from the new time left.
  void IncTimerRunTime();

  float seconds() const { return seconds_; }
  float remainingSec() const { return remainingSec_; }
  bool isTimerStarted() const { return isTimerStarted_; }
  // The countdown tween's id: the transform's instance id followed by "Timer".
  std::string TimerTweenId() const;

 protected:
  void OnDestroy() override;

 private:
  engine::tween::TweenManager* tweens_;
  void SetVisuals();

  float seconds_ = 0.0f;
  float remainingSec_ = 0.0f;
  engine::Text* timerTxt_;
  engine::Image* fillImg_;
  int additionalTime_;
  bool isTimerStarted_ = false;
  TimeDataAsset* timeDataAsset_;
};

}  // namespace vantrel
