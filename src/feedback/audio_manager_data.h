#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "feedback/audio_manager.h"
#include "platform/runtime/game_object.h"
#include "platform/store/resource_store.h"

namespace vantrel {

// The sound manager's file, in the assets folder.
inline constexpr std::string_view kAudioDataFile = "audio/audio.json";

// The editor-set values of an AudioManager, as the assets' audio/audio.json gives them:
//   {"music": {"clip": "music_loop.wav", "volume": 0.35},
//    "cues": {"_fallInHole": {"clip": "fall_in_hole.wav", "volume": 0.8}, ...}}
// Read once, with the game's content; every AudioManager made from it shares its clips.
struct AudioData {
  struct Sound {
    AudioManager::Clip clip;  // none: the sound stays silent
    float volume = 1.0f;
  };
  static constexpr std::size_t kCueCount = 17;

  std::array<Sound, kCueCount> cues;  // in the order of the file's cue fields
  Sound music;
  // One message per problem, naming the file and the field; empty when all is well.
  std::vector<std::string> problems;
};

// Reads audio/audio.json and the clips it names. A clip is named relative to the audio folder
// and must be a regular WAVE file inside the assets folder (engine::ResourceStore::FindFile) of
// at most engine::kMaxWavBytes. Every problem leaves its sound silent; the rest still loads.
AudioData ReadAudioData(const engine::ResourceStore& assets);

// Gives the manager the cues, and its sound source the music, looping; the music volume is the
// source volume, which also scales every cue.
void ApplyAudioData(AudioManager& manager, const AudioData& sounds);

// Adds a sound source and an AudioManager (on the run's preference store, tapping through haptics)
// to the object and gives them the sounds.
AudioManager& AddAudioManager(engine::GameObject& object, const AudioData& sounds,
                              const engine::PreferenceStore& prefs, GameHaptics& haptics);

}  // namespace vantrel
