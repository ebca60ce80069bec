/*
 * Runs a level from its start to its settled result. Init clears the game-over flag and resets the
 * panels and the start button, OnGameStartPlaying announces the level, and Result settles it once,
 * then starts a routine that notifies the SDK, moves the counters, plays the cues and, after a
 * wait, opens a panel. A missing service or scene object skips its own step and the rest of the
 * flow goes on.
 */
#include "core/game_manager.h"

#include <string>

#include "core/extentions.h"
#include "core/level_manager.h"
#include "core/managers.h"
#include "core/skipped_step.h"
#include "feedback/audio_manager.h"
#include "feedback/custom_haptic.h"
#include "platform/runtime/runtime.h"
#include "platform/services/sdk.h"

namespace VANTREL {

namespace {

// Looked up again on each call and null when there is no such service, so callers test the result
// before using it.
engine::PublisherSdk* Sdk(engine::Runtime& runtime) {
  auto* sdk = runtime.GetService<engine::PublisherSdk>();
  if (!sdk)
    ReportSkippedOnce("GameManager.sdk", "no publisher SDK: level notifications are not sent");
  return sdk;
}

// The sound and haptic of a settled level; a scene without them skips the cue, once reported.
AudioManager* Audio() {
  AudioManager* audio = AudioManager::instance();
  if (!audio)
    ReportSkippedOnce("GameManager.Result: sound", "no AudioManager in the scene; no result sound");
  return audio;
}
CustomHaptic* Haptic() {
  CustomHaptic* haptic = CustomHaptic::instance();
  if (!haptic)
    ReportSkippedOnce("GameManager.Result: haptic",
                      "no CustomHaptic in the scene; no result haptic");
  return haptic;
}

std::string LevelDetail(int level) {
  return "level " + std::to_string(level);
}

}  // namespace

GameManager::GameManager(BoolEventChannel_SO* onGameFinish, Panels panels,
                         engine::GameObject* startButton)
    : _OnGameFinish_SO_Bool(onGameFinish),
      _victoryPanel(panels._victoryPanel),
      _losePanel(panels._losePanel),
      _bonusPanel(panels._bonusPanel),
      _startButton(startButton) {}

void GameManager::TracePhase(const char* name, const std::string& detail) {
  runtime().Trace({{"ev", "phase"}, {"name", name}, {"detail", detail}});
}

void GameManager::Init() {
  // Re-arms Result, which ignores every call while this flag is set.
  s_isGameOver = false;
  runtime().time().targetFrameRate = 60;
  for (auto* panel : {_victoryPanel.Get(), _losePanel.Get(), _bonusPanel.Get()}) {
    if (panel) panel->Close();
  }
  if (engine::GameObject* start = _startButton.Get()) Extentions::Show(*start);
}

void GameManager::OnGameStartPlaying() {
  // The counter holds levels already won, so the one starting is one higher: with 4 won, this is
  // level 5.
  const int level = LevelManager::s_lvlCount + 1;
  if (auto* sdk = Sdk(runtime())) sdk->LevelStarted(level);
  if (engine::GameObject* start = _startButton.Get()) Extentions::Hide(*start);
  TracePhase("start", LevelDetail(level));
}

void GameManager::Result(bool state) {
  // The first outcome stands: a loss reported after a win changes nothing until Init clears the
  // flag, so the counters move once per level.
  if (s_isGameOver) return;
  // Set before the event is raised, so a listener that calls Result again returns at once.
  s_isGameOver = true;
  TracePhase("finish", state ? "won" : "lost");
  runtime().Trace({{"ev", "result"}, {"won", state}});
  if (_OnGameFinish_SO_Bool) _OnGameFinish_SO_Bool->Raise(state);
  ReportSkippedOnce("GameManager.Result: upgrades",
                    "UpgradeManager is not in this build; upgrades are neither reset nor kept");
  // The 1.0f is the pause in seconds between the cues and the panel.
  StartRoutine(ResultRoutine(state, 1.0f));
  runtime().CollectMemory();
}

engine::Routine GameManager::ResultRoutine(bool won, float wait) {
  // Read before any counter changes, so start and result report the same level.
  const int level = LevelManager::s_lvlCount + 1;
  VANTREL::LevelManager* levels = Managers::LevelManager.Get();
  engine::PublisherSdk* sdk = Sdk(runtime());
  if (won) {
    if (sdk) sdk->LevelCompleted(level);
    if (levels) levels->IncrementLevelCount();
    if (AudioManager* audio = Audio()) audio->GameWin();
    if (CustomHaptic* haptic = Haptic()) haptic->SuccessButton();
  } else {
    if (sdk) sdk->LevelFailed(level);
    if (levels) levels->IncAttemptCounts();
    if (CustomHaptic* haptic = Haptic()) haptic->FailureButton();
    if (AudioManager* audio = Audio()) audio->GameLose();
  }
  co_await engine::WaitForSeconds(wait);
  // A bonus level gets its own panel whether won or lost; won only chooses between the other two.
  // IncrementLevelCount leaves the bonus flag alone, so here it still describes the level just
  // played, provided Init has not run during the wait.
  const char* kind = LevelManager::s_IsBonusLvl ? "bonus" : won ? "victory" : "lose";
  ResultPanel* panel = LevelManager::s_IsBonusLvl ? _bonusPanel.Get()
                       : won                      ? _victoryPanel.Get()
                                                  : _losePanel.Get();
  if (panel) {
    panel->Open();
  } else {
    engine::log::Error("GameManager: no {} panel to open", kind);
  }
  // Traced even when the panel was missing, so it records the kind chosen, not that a panel
  // opened.
  TracePhase("panel", kind);
}

}  // namespace VANTREL
