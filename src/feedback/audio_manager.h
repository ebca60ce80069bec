#pragma once

#include <string_view>

#include "feedback/game_audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/runtime/component.h"

namespace engine {
class AudioSource;
class PreferenceStore;
class Runtime;
}  // namespace engine

namespace vantrel {

class GameHaptics;

// Plays every sound of the game through the sound source on its object: a fixed set of named cues,
// each a one-shot of its own clip at its own volume, and the music the source holds. The persisted
// "Sound" switch, read once at creation, silences the cues and the music start. Most cues also
// give a soft haptic tap. One per scene: it is the run's GameAudio from when it is made until it
// is destroyed. Every cue that plays writes {"ev":"sound","cue":NAME}.
class AudioManager : public engine::Component, public GameAudio {
 public:
  using Clip = engine::ClipRef;

  // Registers itself on runtime as the run's GameAudio. The "Sound" switch is read from prefs
  // when the manager wakes; the cues' soft taps go to haptics; source is the sound source on the
  // manager's own object.
  AudioManager(engine::Runtime& runtime, const engine::PreferenceStore& prefs, GameHaptics& haptics,
               engine::AudioSource& source);
  ~AudioManager() override;
  AudioManager(const AudioManager&) = delete;
  AudioManager& operator=(const AudioManager&) = delete;

  // Clips and one-shot volumes (0..1), editor-set.
  Clip fallInHole, outFromHole, button, count3, count2, count1, go, carAssemble, powerUpgrade,
      timeUpgrade, sizeUpgrade, coinReach, win, lose, gearShift, openChest;
  float fallInHoleVol = 1.0f, outFromHoleVol = 1.0f, buttonVol = 1.0f, count3Vol = 1.0f,
        count2Vol = 1.0f, count1Vol = 1.0f, goVol = 1.0f, carAssembleVol = 1.0f,
        powerUpgradeVol = 1.0f, timeUpgradeVol = 1.0f, sizeUpgradeVol = 1.0f, coinReachVol = 1.0f,
        winVol = 1.0f, loseVol = 1.0f, gearShiftVol = 1.0f, openChestVol = 1.0f;

  bool isAudioOn() const override { return audioOn_; }
  void SetAudioOn(bool on) override;

  // Added by this project beside the design's cues: the level timer's tick in its last seconds,
  // a cue like the others (silent while sound is off, no haptic).
  Clip timerTick;
  float timerTickVol = 1.0f;
  void TimerTick() override;

  // Cues, each only while the switch is on.
  void FallInHole() override;
  void OutFromHole() override;
  void Button() override;        // soft haptic
  void Count3() override;        // soft haptic
  void Count2() override;        // soft haptic
  void Count1() override;        // soft haptic
  void Go() override;            // soft haptic
  void CarAssemble() override;   // soft haptic
  void UpgradePower() override;  // soft haptic
  void UpgradeTime() override;   // soft haptic
  void UpgradeSize() override;   // soft haptic
  void CoinReach() override;     // soft haptic
  void GameWin() override;
  void GameLose() override;
  void GearShift() override;
  void OpenChest() override;

  // Music and the source itself. Only PlayMusic follows the switch.
  void PlayMusic();
  void PauseMusic();
  void StopMusic();
  void SetClip(Clip clip);
  void SetVolume(float volume);
  void PlaySingleSound(const Clip& sound);
  void PlaySingleSound(const Clip& sound, float volume);

  engine::AudioSource* audioSource() const { return audioSource_; }

 protected:
  void Awake() override;
  // The music starts with the level scene, when sound is on.
  void Start() override;

 private:
  void Cue(std::string_view name, const Clip& clip, float volume, bool softHaptic);

  engine::Runtime* registeredOn_;
  const engine::PreferenceStore* prefs_;
  GameHaptics* haptics_;
  bool audioOn_ = true;
  engine::AudioSource* audioSource_;
};

}  // namespace vantrel
