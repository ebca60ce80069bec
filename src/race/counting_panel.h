#pragma once

#include <functional>

#include "core/channels/event_channel.h"
#include "platform/runtime/component.h"
#include "platform/runtime/routine.h"

namespace engine {
class Text;
namespace tween {
class TweenManager;
}
}  // namespace engine

namespace vantrel {

class GameAudio;
class CameraDirector;

// The countdown that starts the race: the numbers from count_ down to 1, each popping up and
// drifting upwards, then "GO!". It tells the cars to rev when it starts; 0.8 s after "GO!" it runs
// its completion action (the cars start), then raises the start-race channel and hides.
class CountingPanel : public engine::Component {
 public:
  struct Setup {
    engine::tween::TweenManager& tweens;
    GameAudio& audio;  // the count's cues
    engine::Text& countText;
    VoidEventChannelAsset& shakeCars;
    VoidEventChannelAsset& onStartRace;
    int count = 3;                  // the first number shown
    float incInYPos = 0.0f;         // how far the label drifts up in each step
    CameraDirector* cam = nullptr;  // kept with the panel; nothing reads it
  };

  explicit CountingPanel(Setup setup);

  // Level initialisation: the countdown starts over and its label hides.
  void OnInit();
  void StartCounting(std::function<void()> actionOnCompleteCount);

  int tempCount() const { return tempCount_; }

 protected:
  void Awake() override;

 private:
  engine::Routine Counting(std::function<void()> actionOnCompleteCount);
  void ShowStep(const std::string& text);

  engine::tween::TweenManager* tweens_;
  GameAudio* audio_;
  engine::Text* countText_;
  int tempCount_ = 0;
  int count_;
  [[maybe_unused]] CameraDirector* cam_;  // kept with the panel; nothing reads it
  float initYPos_ = 0.0f;
  float incInYPos_;
  VoidEventChannelAsset* shakeCarsEvent_;
  VoidEventChannelAsset* onStartRaceEvent_;
};

}  // namespace vantrel
