/*
 * Converts between WAVE files and mono 16-bit clips in memory. Reading loads the whole file within
 * a size limit, walks its chunks until the first data chunk and mixes stereo down, reporting
 * problems as a failed Result that names the file. Writing builds the complete file in a string
 * and stores it in one go. LoadClip wraps reading for callers that can live with a null clip.
 */
#include "platform/audio/wav_file.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <utility>

#include "platform/runtime/bounded_file.h"
#include "platform/runtime/log.h"

namespace engine {

namespace {

// WAVE numbers are little-endian; building them from bytes works on any host and at any alignment.
// The bytes 10 27 00 00 (hex) give 10000.
std::uint32_t ReadU32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t ReadU16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
void PutU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void PutU16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

struct Format {
  std::uint16_t tag = 0;
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;
  std::uint16_t bits = 0;
};

}  // namespace

Result<AudioClip> ReadWav(const std::filesystem::path& path) {
  using Out = Result<AudioClip>;
  const std::string file = path.string();
  const Result<std::string> read = ReadBoundedFile(path, kMaxWavBytes);
  if (!read) return Out::Fail(read.error());
  const std::string& bytes = read.value();
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  // The size test comes first so that both comparisons stay inside the buffer.
  if (bytes.size() < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4)) {
    return Out::Fail(fmt::format("{}: RIFF header: not a WAVE file", file));
  }
  std::optional<Format> format;
  std::size_t pos = 12;
  // Fewer than 8 bytes left cannot hold a chunk's id and size, so the walk ends there.
  while (pos + 8 <= bytes.size()) {
    const std::uint32_t size = ReadU32(data + pos + 4);
    const unsigned char* body = data + pos + 8;
    const std::size_t available = bytes.size() - pos - 8;
    if (std::memcmp(data + pos, "fmt ", 4) == 0) {
      if (size < 16 || available < 16) {
        return Out::Fail(fmt::format("{}: fmt chunk: too short ({} bytes)", file, size));
      }
      // The fields at offsets 8 and 12, byte rate and block size, are skipped because they follow
      // from the others.
      format = Format{ReadU16(body), ReadU16(body + 2), ReadU32(body + 4), ReadU16(body + 14)};
      if (format->tag != 1 || format->bits != 16) {
        return Out::Fail(fmt::format("{}: fmt chunk: only 16-bit PCM is read (format {}, {} bits)",
                                     file, format->tag, format->bits));
      }
      if (format->channels < 1 || format->channels > 2 || format->rate < 1000 ||
          format->rate > 192000) {
        return Out::Fail(fmt::format("{}: fmt chunk: unsupported layout ({} channels at {} Hz)",
                                     file, format->channels, format->rate));
      }
    } else if (std::memcmp(data + pos, "data", 4) == 0) {
      // The channel count and rate are needed to interpret the samples, so the order of the two
      // chunks matters.
      if (!format) {
        return Out::Fail(fmt::format("{}: data chunk: comes before the fmt chunk", file));
      }
      if (size > available) {
        return Out::Fail(
            fmt::format("{}: data chunk: {} bytes announced, {} present", file, size, available));
      }
      AudioClip clip;
      clip.name = path.filename().string();
      clip.sampleRate = static_cast<int>(format->rate);
      // One frame is 2 bytes per channel; bytes that do not fill a frame are dropped, so 10 bytes
      // of stereo give 2 frames.
      const std::size_t frames = size / (2u * format->channels);
      clip.samples.resize(frames);
      for (std::size_t i = 0; i < frames; ++i) {
        const unsigned char* frame = body + i * 2u * format->channels;
        // Summing in int keeps two loud channels from overflowing 16 bits; 30000 and 20000 average
        // to 25000.
        int sum = 0;
        for (int c = 0; c < format->channels; ++c) {
          sum += static_cast<std::int16_t>(ReadU16(frame + 2 * c));
        }
        clip.samples[i] = static_cast<std::int16_t>(sum / format->channels);
      }
      return Out::Ok(std::move(clip));
    }
    // Unknown chunks are stepped over here: one of 5 bytes advances by 8 + 5 + 1 = 14.
    pos += 8 + size + (size & 1u);  // chunks are padded to an even size
  }
  return Out::Fail(fmt::format("{}: {} chunk: missing", file, format ? "data" : "fmt"));
}

Result<std::uintmax_t> WriteWav(const std::filesystem::path& path, const AudioClip& clip) {
  const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: the 44-byte header counts as 36.
  PutU32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, static_cast<std::uint32_t>(clip.sampleRate));
  // Bytes per second, at 2 bytes for each mono frame.
  PutU32(out, static_cast<std::uint32_t>(clip.sampleRate) * 2);
  PutU16(out, 2);
  PutU16(out, 16);
  out += "data";
  PutU32(out, dataBytes);
  for (std::int16_t s : clip.samples) PutU16(out, static_cast<std::uint16_t>(s));
  // Cleared so that a failure message does not pick up an error left by an earlier call.
  errno = 0;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  // A full disk often shows only when the last bytes leave the buffer, at the close.
  file.close();
  // Errors from opening, writing and closing all remain in the stream's state, so this one check
  // covers the three.
  if (!file) {
    return Result<std::uintmax_t>::Fail(
        fmt::format("{}: cannot write the file: {}", path.string(),
                    errno ? std::strerror(errno) : "unknown error"));
  }
  return Result<std::uintmax_t>::Ok(out.size());
}

// Failure gives a null clip, which AudioSource and the devices accept as nothing to play.
ClipRef LoadClip(const std::filesystem::path& path) {
  Result<AudioClip> clip = ReadWav(path);
  if (clip) return std::make_shared<const AudioClip>(std::move(clip.value()));
  // Each load says so: a clip is loaded once per scene that uses it.
  log::Error("sound clip {} (it stays silent)", clip.error());
  return nullptr;
}

}  // namespace engine
