#pragma once

#include "platform/runtime/component.h"

namespace vantrel {

// Where the hole hands a normal level over to the race once its collect phase ends. The race
// half of the hole (HoleRace) implements it; the scene gives it to the hole.
class RaceHandOver : public engine::Component {
 public:
  // Once per level, from the hole's Init: last level's track and cars went with the spawned
  // objects; the gauge and the countdown start over.
  virtual void InitRace() = 0;
  // The end of a normal level's collect phase: the track and the cars.
  virtual void StartRaceModule() = 0;
};

}  // namespace vantrel
