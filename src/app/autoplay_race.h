#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/runtime/handle.h"
#include "platform/runtime/random.h"

namespace engine {
class Runtime;
}

namespace vantrel {
class AccelerationSystem;
}

namespace app {

// How well the bot races: skill 1 always taps the gauge inside the "Perfect!" zone; lower skills
// spread their taps wider around its middle, and more and more often tap at any moment of the
// climb instead (or not at all). Its own generator draws the taps, so the game's draws do not
// depend on the bot.
//
// The bot also stands for players who steer more slowly than it does at its best: pace is the
// share of its best it pushes the stick (the hole's speed), and buys whether it spends coins on
// upgrades at all.
struct BotSettings {
  float skill = 0.8f;
  std::uint64_t seed = 1;
  // Game seconds without the game moving on (no level, no start, no result, no panel) after
  // which the bot gives up; a collect phase may run ten times as long.
  double giveUpSeconds = 60.0;
  float pace = 1.0f;
  bool buys = true;
};

// The bot's hands from the end of a level's collect phase until the level settles: it presses
// the fire button once the car stands ready for it, and taps the gauge once in every gear, as a
// player would, through the input layer.
class RacePlayer {
 public:
  // With press set, the bot presses with it (a key or a gamepad's button, wherever the pointer
  // is) instead of tapping the fire button and the gauge where they show.
  RacePlayer(engine::Runtime& runtime, BotSettings settings, std::function<void()> press = {});

  // A new level: nothing pressed yet.
  void Reset();
  // Once a frame, after the game's frame.
  void Step();

 private:
  // When to tap in the gear that has just begun to climb.
  struct TapPlan {
    std::optional<float> atValue;    // once the needle reaches this value
    std::optional<double> atSecond;  // this long after the climb began
  };
  TapPlan Plan(const vantrel::AccelerationSystem& gauge);
  void PlayGauge();
  bool TapFireButton();
  void TapGauge(const vantrel::AccelerationSystem& gauge);

  engine::Runtime* runtime_;
  BotSettings settings_;
  std::function<void()> press_;
  engine::Random random_;
  std::int64_t framesSinceTap_ = 0;
  engine::Handle<vantrel::AccelerationSystem> gauge_;
  int plannedShift_ = -1;
  double climbStart_ = 0.0;
  TapPlan plan_;
  bool tapped_ = false;
};

}  // namespace app
