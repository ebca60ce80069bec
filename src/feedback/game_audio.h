#pragma once

namespace vantrel {

// The game's sounds as the parts that play them see them: the named cues and the music under the
// player's sound switch. It is a service of the run: the game scene's AudioManager registers
// itself as it is made, and the scene builders hand it to every part that plays a cue, at
// construction. SilentAudio stands in where no sound manager is built (unit tests, tools).
class GameAudio {
 public:
  virtual ~GameAudio() = default;

  // The "Sound" switch as the game holds it now.
  virtual bool isAudioOn() const = 0;
  // Turns the switch on or off for this run (saving it is the settings' business); the music
  // plays or pauses with it.
  virtual void SetAudioOn(bool on) = 0;

  // Cues, each only while the switch is on; the ones marked give a soft haptic tap as well.
  virtual void FallInHole() = 0;
  virtual void OutFromHole() = 0;
  virtual void Button() = 0;        // soft haptic
  virtual void Count3() = 0;        // soft haptic
  virtual void Count2() = 0;        // soft haptic
  virtual void Count1() = 0;        // soft haptic
  virtual void Go() = 0;            // soft haptic
  virtual void CarAssemble() = 0;   // soft haptic
  virtual void UpgradePower() = 0;  // soft haptic
  virtual void UpgradeTime() = 0;   // soft haptic
  virtual void UpgradeSize() = 0;   // soft haptic
  virtual void CoinReach() = 0;     // soft haptic
  virtual void GameWin() = 0;
  virtual void GameLose() = 0;
  virtual void GearShift() = 0;
  virtual void OpenChest() = 0;
  // The level timer's tick in its last seconds (no haptic).
  virtual void TimerTick() = 0;

 protected:
  GameAudio() = default;
  GameAudio(const GameAudio&) = default;
  GameAudio& operator=(const GameAudio&) = default;
};

// No sound at all: every cue is dropped and the switch reads off, as in a run without a sound
// manager.
class SilentAudio final : public GameAudio {
 public:
  bool isAudioOn() const override { return false; }
  void SetAudioOn(bool /*on*/) override {}
  void FallInHole() override {}
  void OutFromHole() override {}
  void Button() override {}
  void Count3() override {}
  void Count2() override {}
  void Count1() override {}
  void Go() override {}
  void CarAssemble() override {}
  void UpgradePower() override {}
  void UpgradeTime() override {}
  void UpgradeSize() override {}
  void CoinReach() override {}
  void GameWin() override {}
  void GameLose() override {}
  void GearShift() override {}
  void OpenChest() override {}
  void TimerTick() override {}
};

}  // namespace vantrel
