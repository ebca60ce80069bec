#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Runtime;
}

namespace app {

// How the attempt the bot has just played went: what it buys and uses for the next one.
struct AttemptLesson {
  bool ranShort = false;      // the timer ran out with objects left on the field
  bool leftTooLarge = false;  // some of those were too large for the hole, or sat on its rim
  bool lostRace = false;
};

// What the autoplay bot buys and uses, through the taps a player makes:
// - before each level (a retry too), one upgrade for what the last attempt lacked: power after a
//   lost race, size when objects were left too large for the hole, time when the timer ran out;
//   the first of those it can afford, else the cheapest it can afford (ties go to time, then
//   size, then power). It taps that button once and waits for the purchase to show in the
//   balance before it starts. A bot that does not buy skips all of it;
// - during the collect phase, once a second of game time, boosters from its stock (it never
//   pays for one; each booster of the bar once a level): at its first look the time booster
//   after a level that ran out of time and the magnet after one that left objects too large,
//   and any booster it holds two or more of; later, one booster when the level runs behind its
//   pace: less of the level's value swallowed than the share of the timer gone by, less 0.1
//   (and not before a fifth of it has gone), the first of the bar in stock.
class AutoplayShop {
 public:
  explicit AutoplayShop(engine::Runtime& runtime, bool buys = true)
      : runtime_(&runtime), buys_(buys) {}

  // How the attempt just played went.
  void Learn(const AttemptLesson& lesson) { lesson_ = lesson; }

  // A new level (or a retry) is set up.
  void NewLevel();
  // Before play, once a frame: true while the bot should wait before it starts.
  bool Shopping();
  // Once a frame of the collect phase.
  void Collecting();

 private:
  enum class Step { Choose, WaitForPurchase, Done };

  bool TapUpgradeForTheLevel();
  bool BehindPace() const;
  // Taps the first booster of the bar in stock and usable that pick accepts (by its name).
  bool UseBooster(const std::function<bool(const std::string&, int stock)>& pick);

  engine::Runtime* runtime_;
  bool buys_;
  AttemptLesson lesson_;
  bool firstLook_ = true;
  Step step_ = Step::Done;
  std::int32_t balanceBefore_ = 0;
  std::int64_t waitedFrames_ = 0;
  double nextLook_ = 0.0;
};

}  // namespace app
