/*
 * Shows and flips the saved sound and haptics switches. The preference store is the only state:
 * the toggles write to it, and Refresh reads it back into the labels, so nothing here can drift
 * from what is saved.
 */
#include "meta/settings_panel.h"

#include "core/object_helpers.h"
#include "feedback/game_audio.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"
#include "platform/store/preference_store.h"
#include "platform/ui/text.h"

namespace vantrel {

namespace {

constexpr const char* kSoundKey = "Sound";
constexpr const char* kHapticKey = "Haptic";

const char* StateText(bool on) {
  return on ? "ON" : "OFF";
}

}  // namespace

SettingsPanel::SettingsPanel(Setup setup)
    : prefs_(&setup.prefs),
      audio_(&setup.audio),
      panel_(&setup.panel),
      soundState_(&setup.soundState),
      hapticState_(&setup.hapticState) {}

void SettingsPanel::Start() {
  Refresh();
}

void SettingsPanel::Open() {
  Refresh();
  ObjectHelpers::Show(*panel_);
}

void SettingsPanel::Close() {
  ObjectHelpers::Hide(*panel_);
}

bool SettingsPanel::isOpen() const {
  return panel_->activeSelf();
}

// A switch that was never saved reads as on, by the default of 1.
bool SettingsPanel::soundOn() const {
  return prefs_->GetInt(kSoundKey, 1) != 0;
}

bool SettingsPanel::hapticOn() const {
  return prefs_->GetInt(kHapticKey, 1) != 0;
}

// Saves before it touches the audio, so a failed write leaves the store, the sound and the label
// agreeing on the old state.
void SettingsPanel::ToggleSound() {
  const bool on = !soundOn();
  if (!prefs_->SetInt(kSoundKey, on ? 1 : 0)) {
    engine::log::Error("settings: the sound switch could not be saved; it stays as it was");
    return;
  }
  audio_->SetAudioOn(on);
  Refresh();
}

void SettingsPanel::ToggleHaptic() {
  // The haptics read the switch on every request, so the next one follows it.
  if (!prefs_->SetInt(kHapticKey, hapticOn() ? 0 : 1)) {
    engine::log::Error("settings: the haptics switch could not be saved; it stays as it was");
    return;
  }
  Refresh();
}

// Called after each successful change and on opening, as the labels do not follow the store by
// themselves.
void SettingsPanel::Refresh() {
  soundState_->SetText(StateText(soundOn()));
  hapticState_->SetText(StateText(hapticOn()));
}

}  // namespace vantrel
