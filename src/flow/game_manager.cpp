/*
 * Runs a level's frame from the prepared screen to the result panel. Init resets the state,
 * OnGameStartPlaying reports the start, and the first Result sets the shared game-over flag and
 * starts ResultRoutine. That routine reports to the SDK, settles the payout, plays the feedback,
 * waits and opens one panel. Until Init clears the flag, further results are dropped.
 */
#include "flow/game_manager.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "collect/hole_parent.h"
#include "core/object_helpers.h"
#include "feedback/game_audio.h"
#include "feedback/game_haptics.h"
#include "flow/hole_race.h"
#include "flow/level_manager.h"
#include "flow/level_settlement.h"
#include "flow/managers.h"
#include "platform/runtime/runtime.h"
#include "platform/services/sdk.h"
#include "race/player_car.h"

namespace vantrel {

namespace {

std::string LevelDetail(int level) {
  return "level " + std::to_string(level);
}

}  // namespace

GameManager::GameManager(engine::PublisherSdk& sdk, engine::PreferenceStore& prefs,
                         BoolEventChannelAsset& onGameFinish, Panels panels,
                         engine::GameObject& startButton, GameAudio& audio, GameHaptics& haptics,
                         HoleParent* hole)
    : sdk_(&sdk),
      prefs_(&prefs),
      onGameFinish_(&onGameFinish),
      audio_(&audio),
      haptics_(&haptics),
      victoryPanel_(panels.victoryPanel),
      losePanel_(panels.losePanel),
      bonusPanel_(panels.bonusPanel),
      startButton_(&startButton),
      hole_(hole) {
  // The other methods use the panels without null checks and rely on this one. Only hole may be
  // null.
  if (!victoryPanel_ || !losePanel_ || !bonusPanel_) {
    throw std::invalid_argument("the game manager needs the victory, lose and bonus panels");
  }
}

void GameManager::TracePhase(const char* name, const std::string& detail) {
  runtime().Trace({{"ev", "phase"}, {"name", name}, {"detail", detail}});
}

void GameManager::Init() {
  // Without this reset Result would return at once in the new level.
  isGameOver(runtime()) = false;
  payout_ = {};
  runtime().time().targetFrameRate = 60;
  for (ResultPanel* panel : {victoryPanel_, losePanel_, bonusPanel_}) panel->Close();
  ObjectHelpers::Show(*startButton_);
}

void GameManager::OnGameStartPlaying() {
  // The count starts from zero while reported levels start from one: a count of 4 is reported as
  // level 5.
  const int level = LevelManager::lvlCount(runtime()) + 1;
  sdk_->LevelStarted(level);
  ObjectHelpers::Hide(*startButton_);
  TracePhase("start", LevelDetail(level));
}

void GameManager::Result(bool state) {
  // A reference to the session's own flag, so setting it is seen everywhere. It is set before the
  // channel is raised, so a listener that calls Result again gets nowhere.
  bool& gameOver = isGameOver(runtime());
  if (gameOver) return;
  gameOver = true;
  TracePhase("finish", state ? "won" : "lost");
  runtime().Trace({{"ev", "result"}, {"won", state}});
  // Raised before the routine that settles the level is started, so a listener called from here
  // still finds payout() empty.
  onGameFinish_->Raise(state);
  StartRoutine(ResultRoutine(state, 1.0f));
  runtime().CollectMemory();
}

const HoleRace* GameManager::Race() const {
  return hole_ ? hole_->GetComponent<HoleRace>() : nullptr;
}

int GameManager::PlayerPlace() const {
  const HoleRace* race = Race();
  // No hole, no race on it or no player car all end in place 0.
  const PlayerCar* car = race ? race->GetPlayerCar() : nullptr;
  return car ? car->rank() : 0;
}

engine::Routine GameManager::ResultRoutine(bool won, float wait) {
  engine::Runtime& rt = runtime();
  // Read before any counter changes, so start and result report the same level.
  const int level = LevelManager::lvlCount(rt) + 1;
  if (won) {
    sdk_->LevelCompleted(level);
  } else {
    sdk_->LevelFailed(level);
  }
  // The progress and everything the level pays, decided now and saved together; the panels
  // that follow only show it.
  const HoleRace* race = hole_ ? hole_->GetComponent<HoleRace>() : nullptr;
  // Without a race the failure kind falls back to Race. The payout is stored before the wait, so
  // it is ready when the panel opens.
  payout_ =
      SettleLevel(rt, *prefs_, won, PlayerPlace(), race ? race->failedAt() : FailureKind::Race);
  if (won) {
    audio_->GameWin();
    haptics_->SuccessButton();
  } else {
    haptics_->FailureButton();
    audio_->GameLose();
  }
  co_await engine::WaitForSeconds(wait);
  const bool bonus = LevelManager::isBonusLvl(rt);
  const char* kind = bonus ? "bonus" : won ? "victory" : "lose";
  // The bonus test comes first, so a lost bonus level opens the bonus panel too, not the lose
  // panel.
  ResultPanel* panel = bonus ? bonusPanel_ : won ? victoryPanel_ : losePanel_;
  panel->Open();
  TracePhase("panel", kind);
}

}  // namespace vantrel
