#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "feedback/audio_manager.h"
#include "platform/runtime/game_object.h"
#include "platform/store/resource_store.h"

namespace vantrel {

// The sound manager's file, in the assets folder.
inline constexpr std::string_view kAudioDataFile = "audio/audio.json";

// Fills the editor-set values of an AudioManager from the assets' audio/audio.json:
//   {"music": {"clip": "music_loop.wav", "volume": 0.35},
//    "cues": {"_fallInHole": {"clip": "fall_in_hole.wav", "volume": 0.8}, ...}}
// A clip is named relative to the audio folder and must be a regular WAVE file inside the
// assets folder (engine::ResourceStore::FindFile) of at most engine::kMaxWavBytes. The music
// clip goes on the manager's sound source, looping; the music volume is the source volume,
// which also scales every cue. Every problem gets one message naming the file and the field,
// and leaves that sound silent; the rest still loads. Returns those messages: empty when all is
// well.
std::vector<std::string> LoadAudioManagerData(AudioManager& manager,
                                              const engine::ResourceStore& assets);

// Adds a sound source and an AudioManager (on the run's preference store, tapping through haptics)
// to the object and loads the data above, logging each problem as an error.
AudioManager& AddAudioManager(engine::GameObject& object, const engine::ResourceStore& assets,
                              const engine::PreferenceStore& prefs, GameHaptics& haptics);

}  // namespace vantrel
