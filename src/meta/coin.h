#pragma once

#include "platform/runtime/component.h"

namespace engine::tween {
class TweenManager;
}

namespace vantrel {

class GameAudio;

// One coin of a burst: a small picture on the screen's canvas that pops out of its start point,
// spreads a little and flies into its parent's origin on the coin counter, where it plays the
// arrival cue and goes. Its listener of the game-init channel removes it if it is still flying
// when the next level (or a retry) is set up.
class Coin : public engine::Component {
 public:
  Coin(engine::tween::TweenManager& tweens, GameAudio& audio) : tweens_(&tweens), audio_(&audio) {}

  // Grows from 0.25 to 1.25 over timeToSpread while it moves up to 60 canvas units away in x
  // and y (starting after wait), then flies to the counter (MoveToCoinDisplay) and shrinks to
  // 0.5 over timeToMove, both after waitBeforeMove.
  void Spread(float timeToSpread, float wait, float timeToMove, float waitBeforeMove);
  // Flies to its parent's origin over timeToMove after wait; on arrival the cue plays and the
  // coin goes.
  void MoveToCoinDisplay(float timeToMove, float wait);
  // Stops every tween of the coin without completing them and removes it.
  void OnInitialize();

 private:
  engine::tween::TweenManager* tweens_;
  GameAudio* audio_;
};

}  // namespace vantrel
