#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/audio/audio_clip.h"

namespace engine {

// The largest sound file read: about three minutes of stereo at 44.1 kHz, fifty times the
// shipped music loop.
inline constexpr std::uintmax_t kMaxWavBytes = 32u << 20;

// Reads a RIFF/WAVE file of 16-bit PCM (mono, or stereo mixed down to mono), a regular file of
// at most kMaxWavBytes. On failure returns nothing and sets error to a message that names the
// file and the part that is wrong.
std::optional<AudioClip> ReadWav(const std::filesystem::path& path, std::string& error);

// Writes a clip as a mono 16-bit PCM WAVE file.
bool WriteWav(const std::filesystem::path& path, const AudioClip& clip, std::string& error);

// The clip at path, or nullptr after an error line: a missing or broken clip plays as
// silence and never stops the game.
ClipRef LoadClip(const std::filesystem::path& path);

}  // namespace engine
