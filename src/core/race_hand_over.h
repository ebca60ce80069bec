#pragma once

#include <functional>

#include "platform/runtime/component.h"

namespace vantrel {

// Where the hole hands a normal level over to the race once its collect phase ends. The race
// half of the hole (HoleRace) implements it; the scene builds it first and gives it to the hole
// as the hole is made.
class RaceHandOver : public engine::Component {
 public:
  // Once per level, from the hole's Init: last level's track and cars went with the spawned
  // objects; the gauge and the countdown start over.
  virtual void InitRace() = 0;
  // The end of a normal level's collect phase: the track and the cars. vanishHole takes the hole
  // away when the race starts (at "GO!").
  virtual void StartRaceModule(std::function<void()> vanishHole) = 0;
};

}  // namespace vantrel
