#include "app/autoplay.h"

#include <fmt/format.h>

#include <vector>

#include "app/autoplay_view.h"
#include "collect/hole_controller.h"
#include "collect/hole_parent.h"
#include "collect/level.h"
#include "core/too_difficult_panel.h"
#include "flow/game_manager.h"
#include "flow/hole_race.h"
#include "flow/level_manager.h"
#include "flow/managers.h"
#include "flow/result_panel.h"
#include "flow/start_button.h"
#include "meta/coin_manager.h"
#include "meta/rank_manager.h"
#include "platform/input/input.h"
#include "platform/runtime/log.h"
#include "platform/ui/button.h"
#include "race/player_car.h"

namespace app {

namespace {

// How often the bot repeats a tap that did not take.
constexpr std::int64_t kRetapFrames = 30;
// A collect phase with no timer that runs this many times the give-up time means the bot cannot
// finish the level; waiting the give-up time itself for a level, a start object or a result
// panel means the game flow has stopped.
constexpr double kCollectGiveUpFactor = 10.0;

const char* PhaseName(int phase) {
  static constexpr const char* kNames[] = {
      "waiting for a level",          "at the start screen", "collecting", "firing and racing",
      "waiting for the level to end", "at the result panel", "done"};
  return kNames[phase];
}

}  // namespace

AutoplayBot::AutoplayBot(engine::Runtime& runtime, int levels, LineSink writeLine,
                         BotSettings settings)
    : runtime_(&runtime),
      levels_(levels),
      writeLine_(std::move(writeLine)),
      shop_(runtime, settings.buys),
      collect_(runtime, settings.pace),
      giveUpSeconds_(settings.giveUpSeconds),
      race_(runtime, settings) {
  hook_ = runtime.AddHook(engine::Stage::EndOfFrame, [this] { Step(); });
}

void AutoplayBot::Step() {
  if (phase_ == Phase::Done) return;
  ++phaseFrames_;
  vantrel::LevelManager* levels = vantrel::Managers::levelManager(*runtime_);
  // A new level instance (the next level or a retry) starts a new round.
  if (vantrel::Level* level = levels ? levels->currentLvl.Get() : nullptr;
      level && level != level_.Get()) {
    StartLevel(*level);
  }
  vantrel::HoleParent* hole = levels ? FindHole(*runtime_) : nullptr;
  if (!level_ || !hole) {
    if (phaseFrames_ > static_cast<std::int64_t>(giveUpSeconds_ * 60.0)) {
      GiveUp(fmt::format("no level has started for {:.0f} s", giveUpSeconds_));
    }
    return;
  }
  const double now = runtime_->time().time;
  const double waited = now - levelStartTime_;

  switch (phase_) {
    case Phase::WaitForLevel:
    case Phase::Done:
      break;
    case Phase::WaitForStart:
      if (hole->holeController() && hole->holeController()->isSteering()) {
        phase_ = Phase::Collecting;
        phaseFrames_ = 0;
        collect_.Reset();
      } else if (phaseFrames_ < 2) {
        // The level's set-up runs to the game-init raise, a frame after the level is created;
        // until then the last level's screens may still cover the panel.
      } else if (OfferIsOpen()) {
        // An offer of free boosters covers the screen (the upgrade panel under it too): take
        // it first, then shop.
        if (phaseFrames_ % kRetapFrames == 2) TapClaimOffer();
      } else if (shop_.Shopping()) {
        phaseFrames_ = 1;  // starts once it has bought
      } else if (phaseFrames_ % kRetapFrames == 2) {
        // Two frames in: the level's set-up has run (the game-init raise comes one frame after
        // the level is created).
        TapStartObject();
      }
      break;
    case Phase::Collecting:
      if (hole->isTimeComplete()) {
        collect_.Release();
        lesson_ = AttemptLesson{};
        lesson_.ranShort = levels->totalGrabbedCount < level_->totalObstacles;
        lesson_.leftTooLarge = lesson_.ranShort && collect_.LeftObjectsTooLarge();
        phase_ = vantrel::LevelManager::isBonusLvl(*runtime_) ? Phase::Settling : Phase::Racing;
        phaseFrames_ = 0;
      } else if (waited > kCollectGiveUpFactor * giveUpSeconds_) {
        GiveUp(fmt::format("nothing more the bot can swallow after {:.0f} s", waited));
      } else {
        shop_.Collecting();
        collect_.Step();
      }
      break;
    case Phase::Racing:
      if (vantrel::GameManager::isGameOver(*runtime_)) {
        // The player's place settled the level.
        const auto* handOver = hole->GetComponent<vantrel::HoleRace>();
        const vantrel::PlayerCar* car = handOver ? handOver->GetPlayerCar() : nullptr;
        const std::optional<int> rank =
            car && car->rank() > 0 ? std::optional<int>(car->rank()) : std::nullopt;
        Settle(rank, rank ? std::optional<bool>(*rank == 1) : std::nullopt);
      } else {
        race_.Step();
      }
      break;
    case Phase::Settling:
      if (vantrel::GameManager::isGameOver(*runtime_)) Settle(std::nullopt, true);
      break;
    case Phase::WaitForPanel:
      // The way on shows once the level's payouts are in: report the balance, then go on.
      if (phaseFrames_ % kRetapFrames == 0) {
        if (engine::Button* button = FindResultButton()) {
          if (!reportedThisLevel_) Report();
          if (phase_ != Phase::Done) TapButton(*button);
        }
      }
      break;
  }
  if ((phase_ == Phase::WaitForStart || phase_ == Phase::WaitForPanel ||
       phase_ == Phase::Settling || phase_ == Phase::Racing) &&
      phaseFrames_ > static_cast<std::int64_t>(giveUpSeconds_ * 60.0)) {
    GiveUp(fmt::format("the game has not moved on for {:.0f} s", giveUpSeconds_));
  }
}

void AutoplayBot::GiveUp(const std::string& why) {
  const int level = level_ ? pending_.level : vantrel::LevelManager::lvlCount(*runtime_) + 1;
  failure_ = fmt::format("autoplay: level {}{}, {}: {}; stopping after {} of {} levels", level,
                         pending_.templatePath.empty() ? "" : " (" + pending_.templatePath + ")",
                         PhaseName(static_cast<int>(phase_)), why, reported_, levels_);
  engine::log::Error("{}", failure_);
  phase_ = Phase::Done;
  runtime_->Quit();
}

int AutoplayExitCode(const AutoplayBot& bot, int levels, bool framesLeft) {
  if (!bot.failure().empty()) return 1;  // reported when it gave up
  if (bot.levelsReported() >= levels || !framesLeft) return 0;
  engine::log::Error("autoplay: the game stopped after {} of {} levels", bot.levelsReported(),
                     levels);
  return 1;
}

void AutoplayBot::StartLevel(vantrel::Level& level) {
  level_.Reset(&level);
  phase_ = Phase::WaitForStart;
  phaseFrames_ = 0;
  levelStartTime_ = runtime_->time().time;
  levelStartWall_ = std::chrono::steady_clock::now();
  shop_.NewLevel();
  race_.Reset();
  // Who is playing what is read now: a settled level moves the counters on.
  pending_ = LevelReport{};
  pending_.level = vantrel::LevelManager::lvlCount(*runtime_) + 1;
  pending_.bonus = vantrel::LevelManager::isBonusLvl(*runtime_);
  pending_.attempt = vantrel::LevelManager::attemptCount(*runtime_);
  if (const vantrel::LevelManager* levels = vantrel::Managers::levelManager(*runtime_)) {
    pending_.templatePath = levels->currentTemplatePath();
  }
}

void AutoplayBot::Settle(std::optional<int> rank, std::optional<bool> won) {
  const vantrel::LevelManager* levels = vantrel::Managers::levelManager(*runtime_);
  LevelReport& report = pending_;
  if (levels) {
    report.swallowed = levels->totalGrabbedCount;
    report.collected = levels->GetTotalValueOfGrabbed();
  }
  if (const vantrel::Level* level = level_.Get()) {
    report.objects = level->totalObstacles;
    report.total = level->totalBaseScoreInLvl;
  }
  report.rank = rank;  // a bonus level has no race
  report.won = won;
  lesson_.lostRace = won.has_value() && !*won;
  shop_.Learn(lesson_);
  report.gameSeconds = runtime_->time().time - levelStartTime_;
  report.wallMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - levelStartWall_)
                      .count();
  reportedThisLevel_ = false;
  phaseFrames_ = 0;
  phase_ = Phase::WaitForPanel;
}

void AutoplayBot::Report() {
  // The balance after the level money, the place's reward and the chest.
  pending_.coins = vantrel::CoinManager::coin(*runtime_);
  writeLine_(FormatReportLine(pending_));
  reportedThisLevel_ = true;
  ++reported_;
  if (reported_ >= levels_) {
    phase_ = Phase::Done;
    runtime_->Quit();
  }
}

bool AutoplayBot::TapStartObject() {
  engine::Input* input = runtime_->GetService<engine::Input>();
  if (!input) return false;
  for (vantrel::StartButton* start : runtime_->scene().FindObjectsOfType<vantrel::StartButton>()) {
    if (!start->gameObject().activeInHierarchy()) continue;
    if (auto point = ScreenPointOf(*runtime_, start->gameObject())) {
      input->InjectTap(*point);
      return true;
    }
  }
  return false;
}

bool AutoplayBot::OfferIsOpen() const {
  const auto* offer = runtime_->scene().FindObjectOfType<vantrel::TooDifficultPanel>();
  return offer && offer->isOpen();
}

bool AutoplayBot::TapClaimOffer() {
  engine::Input* input = runtime_->GetService<engine::Input>();
  vantrel::TooDifficultPanel* offer =
      runtime_->scene().FindObjectOfType<vantrel::TooDifficultPanel>();
  if (!input || !offer || !offer->isOpen()) return false;
  // The offer also has a way to refuse it: the bot takes the help, whichever it is.
  for (engine::Button* button : offer->gameObject().GetComponentsInChildren<engine::Button>()) {
    if (button->name() != "Claim") continue;
    input->InjectTap(ScreenPointOf(*button));
    return true;
  }
  return false;
}

engine::Button* AutoplayBot::FindResultButton() const {
  std::vector<engine::GameObject*> screens;
  for (vantrel::ResultPanel* panel : runtime_->scene().FindObjectsOfType<vantrel::ResultPanel>()) {
    screens.push_back(&panel->gameObject());
  }
  if (vantrel::RankManager* ranks = vantrel::RankManager::instance(*runtime_)) {
    screens.push_back(&ranks->gameObject());
  }
  for (engine::GameObject* screen : screens) {
    if (!screen->activeInHierarchy()) continue;
    for (engine::Button* button : screen->GetComponentsInChildren<engine::Button>()) {
      if (button->gameObject().activeInHierarchy() && button->IsInteractable()) return button;
    }
  }
  return nullptr;
}

void AutoplayBot::TapButton(engine::Button& button) {
  if (engine::Input* input = runtime_->GetService<engine::Input>()) {
    input->InjectTap(ScreenPointOf(button));
  }
}

}  // namespace app
