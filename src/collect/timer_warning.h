#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"

namespace engine {
class Text;
namespace tween {
class TweenManager;
}
}  // namespace engine

namespace vantrel {

class GameAudio;
class MyTimer;

// The level timer's last seconds, on the timer's object: from 10 seconds left the time shows in
// the warning colour, and at every second it shows the pill gives a short pulse and the tick cue
// sounds. Back to normal when the timer has more time again (the time booster) or stops.
class TimerWarning : public engine::Component {
 public:
  static constexpr int kWarningSeconds = 10;

  struct Look {
    glm::vec4 normal{1.0f};   // the time's colour
    glm::vec4 warning{1.0f};  // its colour in the last seconds
    float pulseScale = 1.0f;  // how far the pill swells at each tick
  };

  TimerWarning(engine::tween::TweenManager& tweens, GameAudio& audio, MyTimer& timer,
               engine::Text& time, Look look);

  bool isWarning() const { return shownSecond_ > 0; }

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Calm();
  std::string PulseId() const;

  engine::tween::TweenManager* tweens_;
  GameAudio* audio_;
  MyTimer* timer_;
  engine::Text* time_;
  Look look_;
  int shownSecond_ = 0;  // the last second ticked; 0 while calm
};

}  // namespace vantrel
