/*
 * Turns the audio data file into clips and volumes and hands them to an AudioManager.
 * ReadAudioData loads the document and has one SoundReader read the cues and the music, gathering
 * a message for each entry it cannot use. ApplyAudioData then copies the result into the manager
 * and its sound source. Both steps walk the same kCueFields table by index, so its order ties a
 * file key to the manager members it fills. AddAudioManager makes the components and applies
 * sounds that were read earlier.
 */
#include "feedback/audio_manager_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>

#include "data/content_ranges.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/wav_file.h"
#include "platform/runtime/scene.h"
#include "platform/store/json_reader.h"

namespace vantrel {

namespace {

struct CueField {
  const char* name;
  AudioManager::Clip AudioManager::*clip;
  float AudioManager::*volume;
};

// The keys are looked up in the file exactly as spelled here. The row number is also the index
// into AudioData::cues: "_button" is row 2, so its sound travels in cues[2]. A new cue needs a row
// here and a higher kCueCount; a count without its row would leave a null name and null member
// pointers at the end.
constexpr std::array<CueField, AudioData::kCueCount> kCueFields{{
    {"_fallInHole", &AudioManager::fallInHole, &AudioManager::fallInHoleVol},
    {"_outFromHole", &AudioManager::outFromHole, &AudioManager::outFromHoleVol},
    {"_button", &AudioManager::button, &AudioManager::buttonVol},
    {"_count3", &AudioManager::count3, &AudioManager::count3Vol},
    {"_count2", &AudioManager::count2, &AudioManager::count2Vol},
    {"_count1", &AudioManager::count1, &AudioManager::count1Vol},
    {"_go", &AudioManager::go, &AudioManager::goVol},
    {"_carAssemmble", &AudioManager::carAssemble, &AudioManager::carAssembleVol},
    {"_powerUpgrade", &AudioManager::powerUpgrade, &AudioManager::powerUpgradeVol},
    {"_timeUpgrade", &AudioManager::timeUpgrade, &AudioManager::timeUpgradeVol},
    {"_sizeUpgrade", &AudioManager::sizeUpgrade, &AudioManager::sizeUpgradeVol},
    {"_coinReach", &AudioManager::coinReach, &AudioManager::coinReachVol},
    {"_win", &AudioManager::win, &AudioManager::winVol},
    {"_lose", &AudioManager::lose, &AudioManager::loseVol},
    {"_gearShift", &AudioManager::gearShift, &AudioManager::gearShiftVol},
    {"_openChest", &AudioManager::openChest, &AudioManager::openChestVol},
    // Added by this project.
    {"timerTick", &AudioManager::timerTick, &AudioManager::timerTickVol},
}};

using Sound = AudioData::Sound;

// Reads the entries one by one so that a bad one silences only its own sound.
// Each problem, kept for the caller.
class Problems {
 public:
  void Add(std::string message) { list_.push_back(std::move(message)); }
  // Moves the list out, so it is called once, right before the data is returned.
  std::vector<std::string> Take() { return std::move(list_); }

 private:
  std::vector<std::string> list_;
};

class SoundReader {
 public:
  SoundReader(const engine::ResourceStore& assets, Problems& problems)
      : assets_(assets), problems_(problems) {}

  // An entry {"clip": file in the audio folder, "volume": 0..1}; field is its
  // path in the file.
  Sound Read(const engine::JsonReader& parent, const char* field) {
    // Starts with no clip and volume 1, and keeps whatever was read before a failure. With volume
    // 0.8 and an unreadable clip the result is 0.8 and no clip; with a bad volume the clip is not
    // tried at all.
    Sound sound;
    try {
      const engine::JsonReader entry = parent.Object(field);
      sound.volume = entry.Get<float>("volume");  // its range is 0..1
      // Clip here is the method below, not the AudioManager::Clip type, which that method's name
      // hides inside this class.
      sound.clip = Clip(entry.Field("clip"));
    } catch (const engine::DataError& error) {
      problems_.Add(fmt::format("{}; that sound stays silent", error.what()));
    }
    return sound;
  }

  // Cues may share a clip: each is read, and a bad one reported, once per data
  // file. A name that leads out of the assets folder, or to anything but a file
  // of a bounded size, is refused before anything is read.
  AudioManager::Clip Clip(const engine::JsonReader& field) {
    const auto name = field.As<std::string>();
    // The empty entry goes in before any check, so a failure further down leaves it behind as the
    // mark of a bad clip. A second cue with that name then gets the empty clip and adds no
    // message.
    auto [it, fresh] = clips_.try_emplace(name);
    if (!fresh) return it->second;  // a bad clip was reported where it was first named
    // Checked before the folder is put in front: "/x.wav" would otherwise become "audio//x.wav"
    // and be looked up as if it were relative.
    if (name.starts_with('/')) {
      field.Fail(
          fmt::format("\"{}\" is an absolute path; a clip is named "
                      "relative to the audio folder",
                      name));
    }
    const engine::Result<std::filesystem::path> file =
        assets_.FindFile(std::string(kAudioFolder) + name);
    // Fail has to leave by throwing, because the next line takes the value without another check.
    // Read catches the error and turns it into a message.
    if (!file) field.Fail(file.error());
    engine::Result<engine::AudioClip> clip = engine::ReadWav(file.value());
    if (!clip) field.Fail(clip.error());
    it->second = std::make_shared<const engine::AudioClip>(std::move(clip.value()));
    return it->second;
  }

 private:
  static constexpr std::string_view kAudioFolder = "audio/";

  // Both are borrowed, so the reader must not outlive the store or the problem list.
  const engine::ResourceStore& assets_;
  Problems& problems_;
  // Keyed by the name as written in the file, without the folder; two spellings of one path count
  // as two clips.
  std::map<std::string, AudioManager::Clip> clips_;
};

}  // namespace

AudioData ReadAudioData(const engine::ResourceStore& assets) {
  AudioData data;
  Problems problems;
  const engine::Result<engine::JsonDocument> document = assets.LoadJson(kAudioDataFile);
  if (!document) {
    problems.Add(fmt::format("{}; every sound stays silent", document.error()));
    data.problems = problems.Take();
    return data;
  }
  SoundReader sounds(assets, problems);
  const engine::JsonReader root = ContentReader(document.value().Reader(), content_file::kAudio);
  engine::JsonReader cues = root;
  try {
    cues = root.Object("cues");
  } catch (const engine::DataError& error) {
    problems.Add(fmt::format("{}; every cue stays silent", error.what()));
    data.problems = problems.Take();
    return data;
  }
  for (std::size_t i = 0; i < kCueFields.size(); ++i)
    data.cues[i] = sounds.Read(cues, kCueFields[i].name);
  data.music = sounds.Read(root, "music");
  data.problems = problems.Take();
  return data;
}

void ApplyAudioData(AudioManager& manager, const AudioData& sounds) {
  engine::AudioSource& source = *manager.audioSource();
  for (std::size_t i = 0; i < kCueFields.size(); ++i) {
    // The member pointer is taken from the row first and then applied to the manager. A sound that
    // failed to load overwrites the member too, leaving that cue with no clip.
    manager.*kCueFields[i].clip = sounds.cues[i].clip;
    manager.*kCueFields[i].volume = sounds.cues[i].volume;
  }
  source.SetClip(sounds.music.clip);
  source.SetVolume(sounds.music.volume);
  source.SetLoop(true);
}

AudioManager& AddAudioManager(engine::GameObject& object, const AudioData& sounds,
                              const engine::PreferenceStore& prefs, GameHaptics& haptics) {
  // A source already on the object is reused, and its clip, volume and looping are then replaced.
  // It must exist before the manager, whose constructor takes it by reference.
  auto* source = object.GetComponent<engine::AudioSource>();
  if (!source) source = &object.AddComponent<engine::AudioSource>();
  auto& manager =
      object.AddComponent<AudioManager>(object.scene().runtime(), prefs, haptics, *source);
  ApplyAudioData(manager, sounds);
  return manager;
}

}  // namespace vantrel
