#pragma once

#include <vector>

#include "platform/runtime/component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace vantrel {

class BoosterElement;

// The booster bar of the collect phase, from level number 2 on and never on a bonus level:
// every button is pressable again at each level, the bar shows when play starts and goes when
// the collect phase ends. On the second attempt at level number 2 a dark overlay lifts the
// magnet button and a hand points at it until the magnet is used.
class BoosterManager : public engine::Component {
 public:
  struct Setup {
    engine::GameObject& elementsParent;        // the bar
    std::vector<BoosterElement*> boosterEles;  // element 1 is the magnet
    engine::Transform& blackImg;               // the hint's dark overlay, with the hand in it
    engine::Transform& hand;
  };

  explicit BoosterManager(Setup setup);

  // Response to the game-init channel, once per level: the bar is hidden, due or not, with every
  // button pressable again, and the overlay hidden.
  void OnInit();
  // Response to the game-start channel: the bar shows when it is due, and the magnet hint starts
  // when it is due.
  void OnGameStart();
  // Response to the end of the collect phase: the bar goes, and the hint with it.
  void OnCompleteTimer();
  void StartMagnetBoosterTut();
  // Response to the magnet booster's channel: ends the magnet hint, if it is on.
  void StopMagnetBooster();

  bool isBarShown() const;
  bool isHintShown() const;
  const std::vector<BoosterElement*>& elements() const { return boosterEles_; }

 private:
  engine::GameObject* elementsParent_;
  std::vector<BoosterElement*> boosterEles_;
  engine::Transform* magnetParent_ = nullptr;  // the bar, once the hint has lifted the magnet
  int magnetEleIndex_ = 0;
  engine::Transform* blackImg_;
  engine::Transform* hand_;
  bool barDue_ = false;
};

}  // namespace vantrel
