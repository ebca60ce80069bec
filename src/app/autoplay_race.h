#pragma once

#include <cstdint>

namespace engine {
class Runtime;
}

namespace app {

// The bot's hands from the end of a level's collect phase until the level settles: it presses
// the fire button once the car stands ready for it, as a player would, through the input layer.
class RacePlayer {
 public:
  explicit RacePlayer(engine::Runtime& runtime) : runtime_(&runtime) {}

  // A new level: nothing pressed yet.
  void Reset();
  // Once a frame, after the game's frame.
  void Step();

 private:
  bool TapFireButton();

  engine::Runtime* runtime_;
  std::int64_t framesSinceTap_ = 0;
};

}  // namespace app
