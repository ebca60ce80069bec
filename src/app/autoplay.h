#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/autoplay_collect.h"
#include "app/autoplay_race.h"
#include "app/autoplay_report.h"
#include "app/autoplay_shop.h"
#include "app/autoplay_targeting.h"
#include "app/autoplay_view.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/runtime.h"

namespace engine {
class Button;
}

namespace vantrel {
class Level;
}

namespace app {

// Plays the game as a player would, through the input layer only: it buys an upgrade before the
// level and uses boosters from its stock when the level runs behind (see AutoplayShop), taps the
// start object, steers with the gamepad stick toward the best group of objects that fits the
// hole (autoplay_collect.h), then fires what it swallowed into the car and taps the race's gauge
// (autoplay_race.h), and, when a level's result screens show the way on (next, retry or continue,
// once every payout is in), writes one report line (see autoplay_report.h) and taps it. After
// `levels` lines it asks the runtime to quit.
class AutoplayBot;

// The exit code of an --autoplay run: 0 once every level asked for is reported, or when the frame
// limit ended the run first; 1 (with a message) when the bot gave up or the game stopped early.
int AutoplayExitCode(const AutoplayBot& bot, int levels, bool framesLeft);

class AutoplayBot {
 public:
  using LineSink = std::function<void(const std::string&)>;

  // writeLine receives each report line without its newline.
  AutoplayBot(engine::Runtime& runtime, int levels, LineSink writeLine, BotSettings settings = {});
  AutoplayBot(const AutoplayBot&) = delete;
  AutoplayBot& operator=(const AutoplayBot&) = delete;

  int levelsReported() const { return reported_; }
  // Why the bot gave up (naming the level and the phase); empty while it plays or once done.
  const std::string& failure() const { return failure_; }

 private:
  enum class Phase { WaitForLevel, WaitForStart, Collecting, Racing, Settling, WaitForPanel, Done };

  // Once a frame, after everything else: looks at the game and queues input for the next frame.
  void Step();
  // Stops the run: the bot cannot go on with this level.
  void GiveUp(const std::string& why);
  void StartLevel(vantrel::Level& level);
  // The level is settled: what the report says of it, but for the balance.
  void Settle(std::optional<int> rank, std::optional<bool> won);
  // Writes the level's line with the balance as it is now.
  void Report();
  bool TapStartObject();
  bool OfferIsOpen() const;
  bool TapClaimOffer();
  // The next, retry or continue button once it shows; nullptr before.
  engine::Button* FindResultButton() const;
  void TapButton(engine::Button& button);

  engine::Runtime* runtime_;
  int levels_;
  LineSink writeLine_;

  Phase phase_ = Phase::WaitForLevel;
  engine::Handle<vantrel::Level> level_;
  AutoplayShop shop_;
  AttemptLesson lesson_;  // of the attempt being played
  CollectPlayer collect_;
  int reported_ = 0;
  double giveUpSeconds_;
  std::string failure_;
  bool reportedThisLevel_ = false;
  std::int64_t phaseFrames_ = 0;  // frames in the current phase
  double levelStartTime_ = 0.0;
  std::chrono::steady_clock::time_point levelStartWall_;
  LevelReport pending_;

  RacePlayer race_;
  engine::FrameHook hook_;  // last: leaves the frame before the rest goes
};

}  // namespace app
