/*
 * Plays the game's cues and music through one AudioSource and offers itself to the runtime as the
 * GameAudio service while it lives. The named cue methods all go through Cue, which, like
 * PlayMusic, does nothing while audioOn_ is false. Awake loads that flag from the preferences and
 * SetAudioOn changes it later, so Awake has to run before Start for the music to follow the stored
 * setting.
 */
#include "feedback/audio_manager.h"

#include <nlohmann/json.hpp>

#include "feedback/game_haptics.h"
#include "platform/audio/audio_source.h"
#include "platform/runtime/runtime.h"
#include "platform/store/preference_store.h"

namespace vantrel {

AudioManager::AudioManager(engine::Runtime& runtime, const engine::PreferenceStore& prefs,
                           GameHaptics& haptics, engine::AudioSource& source)
    : registeredOn_(&runtime), prefs_(&prefs), haptics_(&haptics), audioSource_(&source) {
  runtime.SetService<GameAudio>(this);
}

AudioManager::~AudioManager() {
  // Clears the service only if it is still this object, so a manager registered later keeps its
  // place. The runtime must outlive this object.
  if (registeredOn_->GetService<GameAudio>() == this) registeredOn_->SetService<GameAudio>(nullptr);
}

void AudioManager::Awake() {
  // With no stored value the sound is on.
  audioOn_ = prefs_->GetInt("Sound", 1) != 0;
}

void AudioManager::SetAudioOn(bool on) {
  // Set before PlayMusic, which would return at once on the old false value. The preference store
  // is only read here, so the choice is not saved by this call.
  audioOn_ = on;
  if (on) {
    PlayMusic();
  } else {
    PauseMusic();
  }
}

void AudioManager::Start() {
  PlayMusic();
}

void AudioManager::Cue(std::string_view name, const Clip& clip, float volume, bool softHaptic) {
  // Returning here also drops the trace event and the haptic tap, not just the sound.
  if (!audioOn_) return;
  runtime().Trace({{"ev", "sound"}, {"cue", name}});
  audioSource_->PlayOneShot(clip, volume);
  if (softHaptic) haptics_->SoftButton();
}

void AudioManager::FallInHole() {
  // No tap from here: AudioCollider gives its own after this call, so passing true would tap twice
  // while sound is on.
  Cue("FallInHole", fallInHole, fallInHoleVol, false);
}
void AudioManager::OutFromHole() {
  Cue("OutFromHole", outFromHole, outFromHoleVol, false);
}
void AudioManager::Button() {
  Cue("Button", button, buttonVol, true);
}
void AudioManager::Count3() {
  Cue("Count3", count3, count3Vol, true);
}
void AudioManager::Count2() {
  Cue("Count2", count2, count2Vol, true);
}
void AudioManager::Count1() {
  Cue("Count1", count1, count1Vol, true);
}
void AudioManager::Go() {
  Cue("Go", go, goVol, true);
}
void AudioManager::CarAssemble() {
  Cue("CarAssemmble", carAssemble, carAssembleVol, true);
}
void AudioManager::UpgradePower() {
  Cue("UpgradePower", powerUpgrade, powerUpgradeVol, true);
}
void AudioManager::UpgradeTime() {
  Cue("UpgradeTime", timeUpgrade, timeUpgradeVol, true);
}
void AudioManager::UpgradeSize() {
  Cue("UpgradeSize", sizeUpgrade, sizeUpgradeVol, true);
}
void AudioManager::CoinReach() {
  Cue("CoinReach", coinReach, coinReachVol, true);
}
void AudioManager::GameWin() {
  Cue("GameWin", win, winVol, false);
}
void AudioManager::GameLose() {
  Cue("GameLose", lose, loseVol, false);
}
void AudioManager::GearShift() {
  Cue("GearShift", gearShift, gearShiftVol, false);
}
void AudioManager::OpenChest() {
  Cue("OpenChest", openChest, openChestVol, false);
}

void AudioManager::TimerTick() {
  Cue("TimerTick", timerTick, timerTickVol, false);
}

void AudioManager::PlayMusic() {
  if (!audioOn_) return;
  audioSource_->Play();
}

void AudioManager::PauseMusic() {
  audioSource_->Pause();
}

void AudioManager::StopMusic() {
  audioSource_->Stop();
}

void AudioManager::SetClip(Clip clip) {
  audioSource_->SetClip(std::move(clip));
}

void AudioManager::SetVolume(float volume) {
  audioSource_->SetVolume(volume);
}

void AudioManager::PlaySingleSound(const Clip& sound) {
  PlaySingleSound(sound, 1.0f);
}

void AudioManager::PlaySingleSound(const Clip& sound, float volume) {
  audioSource_->PlayOneShot(sound, volume);
}

}  // namespace vantrel
