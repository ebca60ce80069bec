#pragma once

#include <cstdint>

namespace engine {
class Runtime;
}

namespace app {

// What the autoplay bot buys and uses, through the taps a player makes:
// - before each level (a retry too), the cheapest upgrade it can afford, one a level (ties go
//   to time, then size, then power); it taps that button once and waits for the purchase to
//   show in the balance before it starts;
// - during the collect phase, once a second of game time, one booster from the stock when the
//   level runs behind its pace: less of the level's value swallowed than the share of the
//   timer gone by, less 0.1 (and not before a fifth of it has gone). It takes the first booster
//   of the bar that is in stock and not yet used in this level; it never pays for a booster.
class AutoplayShop {
 public:
  explicit AutoplayShop(engine::Runtime& runtime) : runtime_(&runtime) {}

  // A new level (or a retry) is set up.
  void NewLevel();
  // Before play, once a frame: true while the bot should wait before it starts.
  bool Shopping();
  // Once a frame of the collect phase.
  void Collecting();

 private:
  enum class Step { Choose, WaitForPurchase, Done };

  bool TapCheapestUpgrade();
  bool BehindPace() const;
  void UseABoosterFromStock();

  engine::Runtime* runtime_;
  Step step_ = Step::Done;
  std::int32_t balanceBefore_ = 0;
  std::int64_t waitedFrames_ = 0;
  double nextLook_ = 0.0;
};

}  // namespace app
