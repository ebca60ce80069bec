#pragma once

#include "platform/runtime/component.h"

namespace engine {
class Runtime;
}

namespace vantrel {

// How a level ends, asked for by the hole (after a bonus level's collect phase) and by the
// player's car (its place at the finish). The game manager settles it; the managers' registry
// puts it on the run's session when it wakes.
class LevelResult : public engine::Component {
 public:
  // The run's level result; null before the game scene's managers woke.
  static LevelResult* Of(engine::Runtime& runtime);

  // Settles the level; every call after the first in a level is ignored.
  virtual void Result(bool state) = 0;
};

}  // namespace vantrel
