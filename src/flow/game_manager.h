#pragma once

#include "core/channels/event_channel.h"
#include "core/game_session.h"
#include "core/level_result.h"
#include "flow/result_panel.h"
#include "meta/level_payout.h"
#include "platform/runtime/component.h"
#include "platform/runtime/routine.h"

namespace engine {
class PreferenceStore;
class PublisherSdk;
class Runtime;
}  // namespace engine

namespace vantrel {

class GameAudio;
class GameHaptics;
class HoleParent;
class HoleRace;

// The frame of one level: prepares the screen, tells the publisher SDK when play starts, and
// settles the level exactly once (announce, count and pay in one save, feedback, and the result
// panel 1 s later, which shows what was paid).
class GameManager final : public LevelResult {
 public:
  // From the first Result of a level to the next Init.
  static bool& isGameOver(engine::Runtime& runtime) { return GameSession::Of(runtime).isGameOver; }

  // All three are required; a missing one stops the game as it is built.
  struct Panels {
    ResultPanel* victoryPanel = nullptr;
    ResultPanel* losePanel = nullptr;
    ResultPanel* bonusPanel = nullptr;
  };

  // hole: the player's hole, whose race half gives the player's place; a game assembled without
  // a hole (the flow's own tests) passes null and every place is 0.
  GameManager(engine::PublisherSdk& sdk, engine::PreferenceStore& prefs,
              BoolEventChannelAsset& onGameFinish, Panels panels, engine::GameObject& startButton,
              GameAudio& audio, GameHaptics& haptics, HoleParent* hole);

  // Fourth step of Managers.Initialize: game not over, 60 fps, panels closed, start object shown.
  void Init();
  // Response to the game-start channel.
  void OnGameStartPlaying();
  // Settles the level; every call after the first in a level is ignored.
  void Result(bool state) override;
  // What the settled level paid (saved with its progress when it settled); empty before.
  const LevelPayout& payout() const { return payout_; }
  // The player's hole (null in a game assembled without one), reached by the autoplay bot.
  HoleParent* holeParent() const { return hole_; }

 private:
  engine::Routine ResultRoutine(bool won, float wait);
  void TracePhase(const char* name, const std::string& detail);
  // The hole's race half; null in a game assembled without a hole.
  const HoleRace* Race() const;
  // The player car's finishing place; 0 when the level had no race.
  int PlayerPlace() const;

  engine::PublisherSdk* sdk_;
  engine::PreferenceStore* prefs_;
  BoolEventChannelAsset* onGameFinish_;
  GameAudio* audio_;
  GameHaptics* haptics_;
  ResultPanel* victoryPanel_;
  ResultPanel* losePanel_;
  ResultPanel* bonusPanel_;
  engine::GameObject* startButton_;
  HoleParent* hole_;
  LevelPayout payout_;
};

}  // namespace vantrel
