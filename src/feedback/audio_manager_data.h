#pragma once

#include <filesystem>

#include "feedback/audio_manager.h"
#include "platform/runtime/game_object.h"

namespace VANTREL {

// Fills the editor-set values of an AudioManager from a JSON file (assets/audio/audio.json):
//   {"music": {"clip": "music_loop.wav", "volume": 0.35},
//    "cues": {"_fallInHole": {"clip": "fall_in_hole.wav", "volume": 0.8}, ...}}
// Clip files are relative to the JSON file. The music clip goes on the manager's sound source,
// looping; the music volume is the source volume, which also scales every cue. Every problem gets
// one message naming the file and the field, and leaves that sound silent; the rest still loads.
// Returns false when anything was wrong.
bool LoadAudioManagerData(AudioManager& manager, const std::filesystem::path& file);

// Adds a sound source and an AudioManager (on the run's preference store) to the object and loads
// the data above.
AudioManager& AddAudioManager(engine::GameObject& object, const std::filesystem::path& file,
                              const engine::PreferenceStore& prefs);

}  // namespace VANTREL
