#include "feedback/audio_manager_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/audio/wav_file.h"
#include "platform/runtime/log.h"
#include "platform/store/json_reader.h"

namespace VANTREL {

namespace {

struct CueField {
  const char* name;
  AudioManager::Clip AudioManager::*clip;
  float AudioManager::*volume;
};

constexpr std::array<CueField, 17> kCueFields{{
    {"_fallInHole", &AudioManager::_fallInHole, &AudioManager::_fallInHoleVol},
    {"_outFromHole", &AudioManager::_outFromHole, &AudioManager::_outFromHoleVol},
    {"_button", &AudioManager::_button, &AudioManager::_buttonVol},
    {"_count3", &AudioManager::_count3, &AudioManager::_count3Vol},
    {"_count2", &AudioManager::_count2, &AudioManager::_count2Vol},
    {"_count1", &AudioManager::_count1, &AudioManager::_count1Vol},
    {"_go", &AudioManager::_go, &AudioManager::_goVol},
    {"_carAssemmble", &AudioManager::_carAssemmble, &AudioManager::_carAssemmbleVol},
    {"_powerUpgrade", &AudioManager::_powerUpgrade, &AudioManager::_powerUpgradeVol},
    {"_timeUpgrade", &AudioManager::_timeUpgrade, &AudioManager::_timeUpgradeVol},
    {"_sizeUpgrade", &AudioManager::_sizeUpgrade, &AudioManager::_sizeUpgradeVol},
    {"_coinReach", &AudioManager::_coinReach, &AudioManager::_coinReachVol},
    {"_win", &AudioManager::_win, &AudioManager::_winVol},
    {"_lose", &AudioManager::_lose, &AudioManager::_loseVol},
    {"_gearShift", &AudioManager::_gearShift, &AudioManager::_gearShiftVol},
    {"_openChest", &AudioManager::_openChest, &AudioManager::_openChestVol},
    // Added by this project.
    {"timerTick", &AudioManager::timerTick, &AudioManager::timerTickVol},
}};

struct Sound {
  AudioManager::Clip clip;
  float volume = 1.0f;
};

// Reads the entries one by one so that a bad one silences only its own sound.
class SoundReader {
 public:
  explicit SoundReader(const engine::ResourceStore& assets) : assets_(assets) {}
  bool ok() const { return ok_; }

  // An entry {"clip": file in the audio folder, "volume": 0..1}; field is its path in the file.
  Sound Read(const engine::JsonReader& parent, const char* field) {
    Sound sound;
    try {
      const engine::JsonReader entry = parent.Object(field);
      const auto volume = entry.Field("volume");
      sound.volume = volume.As<float>();
      if (sound.volume < 0.0f || sound.volume > 1.0f) {
        Report(volume, "must be between 0 and 1; clamped");
        sound.volume = std::clamp(sound.volume, 0.0f, 1.0f);
      }
      sound.clip = Clip(entry.Field("clip"));
    } catch (const engine::DataError& error) {
      engine::log::Error("{}; that sound stays silent", error.what());
      ok_ = false;
    }
    return sound;
  }

  // Cues may share a clip: each is read, and a bad one reported, once per data file. A name
  // that leads out of the assets folder, or to anything but a file of a bounded size, is
  // refused before anything is read.
  AudioManager::Clip Clip(const engine::JsonReader& field) {
    const auto name = field.As<std::string>();
    auto [it, fresh] = clips_.try_emplace(name);
    if (!fresh) {
      if (!it->second) ok_ = false;  // said when it was first named
      return it->second;
    }
    if (name.starts_with('/')) {
      field.Fail(fmt::format(
          "\"{}\" is an absolute path; a clip is named relative to the audio folder", name));
    }
    const engine::Result<std::filesystem::path> file =
        assets_.FindFile(std::string(kAudioFolder) + name);
    if (!file) field.Fail(file.error());
    std::string error;
    std::optional<engine::AudioClip> clip = engine::ReadWav(file.value(), error);
    if (!clip) field.Fail(error);
    it->second = std::make_shared<const engine::AudioClip>(std::move(*clip));
    return it->second;
  }

  void Report(const engine::JsonReader& at, const std::string& what) {
    try {
      at.Fail(what);
    } catch (const engine::DataError& error) {
      engine::log::Error("{}", error.what());
    }
    ok_ = false;
  }

 private:
  static constexpr std::string_view kAudioFolder = "audio/";

  const engine::ResourceStore& assets_;
  std::map<std::string, AudioManager::Clip> clips_;
  bool ok_ = true;
};

}  // namespace

bool LoadAudioManagerData(AudioManager& manager, const engine::ResourceStore& assets) {
  const engine::Result<engine::JsonDocument> document = assets.LoadJson(kAudioDataFile);
  if (!document) {
    engine::log::Error("{}; every sound stays silent", document.error());
    return false;
  }
  SoundReader sounds(assets);
  const engine::JsonReader root = document.value().Reader();
  engine::JsonReader cues = root;
  try {
    cues = root.Object("cues");
  } catch (const engine::DataError& error) {
    engine::log::Error("{}; every cue stays silent", error.what());
    return false;
  }
  for (const CueField& field : kCueFields) {
    Sound sound = sounds.Read(cues, field.name);
    manager.*field.clip = std::move(sound.clip);
    manager.*field.volume = sound.volume;
  }

  Sound music = sounds.Read(root, "music");
  auto* source = manager.GetComponent<engine::AudioSource>();
  if (!source) {
    sounds.Report(root, "the AudioManager's object has no sound source for the music");
    return false;
  }
  source->SetClip(std::move(music.clip));
  source->SetVolume(music.volume);
  source->SetLoop(true);
  return sounds.ok();
}

AudioManager& AddAudioManager(engine::GameObject& object, const engine::ResourceStore& assets,
                              const engine::PreferenceStore& prefs) {
  if (!object.GetComponent<engine::AudioSource>()) object.AddComponent<engine::AudioSource>();
  auto& manager = object.AddComponent<AudioManager>(prefs);
  LoadAudioManagerData(manager, assets);
  return manager;
}

}  // namespace VANTREL
