#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/audio/audio_clip.h"
#include "platform/store/result.h"

namespace engine {

// The largest sound file read: about three minutes of stereo at 44.1 kHz, fifty times the
// shipped music loop.
inline constexpr std::uintmax_t kMaxWavBytes = 32u << 20;

// Reads a RIFF/WAVE file of 16-bit PCM (mono, or stereo mixed down to mono), a regular file of
// at most kMaxWavBytes. A failure names the file and the part that is wrong.
Result<AudioClip> ReadWav(const std::filesystem::path& path);

// Writes a clip as a mono 16-bit PCM WAVE file and gives the bytes written; a file that cannot be
// written whole (no such folder, a full disk) fails with "<file>: cannot write the file: <why>".
Result<std::uintmax_t> WriteWav(const std::filesystem::path& path, const AudioClip& clip);

// The clip at path, or nullptr after an error line: a missing or broken clip plays as
// silence and never stops the game.
ClipRef LoadClip(const std::filesystem::path& path);

}  // namespace engine
