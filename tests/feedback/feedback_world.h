#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "feedback/audio_manager.h"
#include "feedback/custom_haptic.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/null_audio_device.h"
#include "platform/runtime/runtime.h"
#include "platform/services/haptics.h"
#include "platform/store/preference_store.h"

namespace feedback_test {

class TraceLog : public engine::TraceSink {
 public:
  void Write(const nlohmann::json& event) override { events.push_back(event); }
  // The "cue" of each sound event, or the "kind" of each haptic event, in order.
  std::vector<std::string> Values(const char* ev, const char* field) const {
    std::vector<std::string> out;
    for (const auto& e : events) {
      if (e.value("ev", "") == ev) out.push_back(e.value(field, ""));
    }
    return out;
  }
  std::vector<nlohmann::json> events;
};

class RumbleLog : public engine::RumbleOutput {
 public:
  void Rumble(const engine::RumblePulse& pulse) override { pulses.push_back(pulse); }
  std::vector<engine::RumblePulse> pulses;
};

// The services the app provides, with recording stand-ins for the sound card and the gamepad.
// The preference store outlives "launches" (worlds), as the save file does.
struct FeedbackWorld {
  explicit FeedbackWorld(engine::PreferenceStore& store, bool android = false)
      : prefs(&store), haptics(runtime, &rumble, android) {
    runtime.SetTraceSink(&trace);
    runtime.SetService<engine::AudioDevice>(&audio);
    runtime.SetService<engine::Haptics>(&haptics);
    runtime.SetService<engine::PreferenceStore>(prefs);
  }

  // The game scene's feedback objects: a sound source with the AudioManager, and the CustomHaptic.
  // The sound's soft taps go to the CustomHaptic when one was added first, else nowhere.
  vantrel::AudioManager& AddAudioManager() {
    auto& go = runtime.scene().CreateObject("Audio");
    auto& source = go.AddComponent<engine::AudioSource>();
    vantrel::GameHaptics* taps = runtime.GetService<vantrel::GameHaptics>();
    return go.AddComponent<vantrel::AudioManager>(runtime, *prefs, taps ? *taps : noHaptics,
                                                  source);
  }
  vantrel::CustomHaptic& AddCustomHaptic() {
    return runtime.scene().CreateObject("Haptic").AddComponent<vantrel::CustomHaptic>(
        runtime, *prefs, haptics);
  }

  std::vector<std::string> Cues() const { return trace.Values("sound", "cue"); }
  std::vector<std::string> HapticKinds() const { return trace.Values("haptic", "kind"); }

  // The app's services outlive the runtime, whose scene uses them while it is torn down.
  TraceLog trace;
  engine::RecordingAudioDevice audio;
  RumbleLog rumble;
  vantrel::NoHaptics noHaptics;
  engine::Runtime runtime;
  engine::PreferenceStore* prefs;
  engine::Haptics haptics;
};

// The save file in a folder of its own. Relaunch closes it and opens it again, as the next start
// of the game would, so what a test reads back really went to disk.
class SaveFile {
 public:
  SaveFile() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vantrel-feedback-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    Relaunch();
  }
  ~SaveFile() {
    store_.reset();
    std::error_code error;
    std::filesystem::remove_all(dir_, error);
  }
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  engine::PreferenceStore& Relaunch() {
    store_.reset();
    store_ = std::make_unique<engine::PreferenceStore>();
    if (!store_->Open(dir_)) throw std::runtime_error("cannot open the save file");
    return *store_;
  }
  engine::PreferenceStore& store() { return *store_; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::PreferenceStore> store_;
};

inline engine::ClipRef NamedClip(const std::string& name) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  clip->samples.assign(10, 0);
  return clip;
}

}  // namespace feedback_test
