/*
 * Checks WriteWav, ReadWav and LoadClip on files in a temporary folder that the fixture makes for
 * each test and removes afterwards. Small helpers assemble files byte by byte, with Riff wrapping
 * the chunks, so a test can spoil a chosen chunk. Reading and writing report failure in their
 * result, while LoadClip returns null and logs, which the fixture captures through the log sink.
 */
#include "platform/audio/wav_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/runtime/log.h"

namespace {

class WavFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("wav_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    engine::log::SetSink([this](engine::log::Level, std::string_view m) { logs_.emplace_back(m); });
  }
  void TearDown() override {
    // The sink captures this, so it is reset before the fixture dies; a later message would
    // otherwise write into a destroyed logs_.
    engine::log::SetSink({});
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path Write(const std::string& name, const std::string& bytes) {
    auto path = dir_ / name;
    // The temporary stream closes at the end of the statement, so the file is complete when its
    // path is returned. Binary mode keeps newline bytes as they are.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  std::filesystem::path dir_;
  std::vector<std::string> logs_;
};

// Lowest byte first, as RIFF wants: 22050 is 0x5622 and becomes 22 56 00 00. The brace list keeps
// the zero bytes, where a C string would end at the first.
std::string U32(std::uint32_t v) {
  return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
          static_cast<char>(v >> 24)};
}
std::string U16(std::uint16_t v) {
  return {static_cast<char>(v), static_cast<char>(v >> 8)};
}
// The body is 16 bytes: 2 + 2 + 4 + 4 + 2 + 2. For 2 channels at 44100 Hz and 16 bits the derived
// fields are 176400 bytes per second and 4 bytes per frame.
std::string Fmt(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
  return "fmt " + U32(16) + U16(tag) + U16(channels) + U32(rate) + U32(rate * channels * bits / 8) +
         U16(static_cast<std::uint16_t>(channels * bits / 8)) + U16(bits);
}
std::string Riff(const std::string& chunks) {
  // The size counts "WAVE" and the chunks, but not the 8 bytes of "RIFF" and the size itself.
  return "RIFF" + U32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

TEST_F(WavFileTest, WrittenClipReadsBackTheSame) {
  engine::AudioClip clip;
  clip.sampleRate = 22050;
  clip.samples = {0, 1000, -1000, 32767, -32768, 7};
  const auto written = engine::WriteWav(dir_ / "a.wav", clip);
  ASSERT_TRUE(written) << written.error();
  // The header is 12 bytes of RIFF, 24 of fmt and 8 of data header, 44 in all; six samples of 2
  // bytes make 56.
  EXPECT_EQ(written.value(), 44u + 2u * clip.samples.size());
  EXPECT_EQ(std::filesystem::file_size(dir_ / "a.wav"), written.value());
  const auto back = engine::ReadWav(dir_ / "a.wav");
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(back.value().sampleRate, 22050);
  EXPECT_EQ(back.value().samples, clip.samples);
  EXPECT_EQ(back.value().name, "a.wav");
}

TEST_F(WavFileTest, AClipThatCannotBeWrittenNamesTheFile) {
  engine::AudioClip clip;
  clip.sampleRate = 22050;
  clip.samples.assign(20000, 1000);
  // WriteWav is expected to fail here rather than create the missing folder.
  std::vector<std::filesystem::path> unwritable = {dir_ / "no such folder" / "a.wav"};
  // A full disk: the bytes are refused when they leave the buffer.
  if (std::filesystem::exists("/dev/full")) unwritable.push_back("/dev/full");
  for (const auto& path : unwritable) {
    SCOPED_TRACE(path.string());
    const auto written = engine::WriteWav(path, clip);
    ASSERT_FALSE(written);
    EXPECT_THAT(written.error(), testing::StartsWith(path.string() + ": cannot write the file: "));
  }
}

TEST_F(WavFileTest, StereoIsMixedDownAndUnknownChunksAreSkipped) {
  // Two frames, left then right: (1000 + 3000) / 2 = 2000 and (-2000 + 0) / 2 = -1000.
  const std::string data = U16(1000) + U16(3000) + U16(static_cast<std::uint16_t>(-2000)) + U16(0);
  // The LIST body has an odd size, so a pad byte follows that its size of 3 does not count. A
  // reader that skips only 3 bytes would look for the data chunk one byte early.
  const std::string bytes =
      Riff(Fmt(1, 2, 44100, 16) + "LIST" + U32(3) + "abc" + std::string(1, '\0') + "data" +
           U32(static_cast<std::uint32_t>(data.size())) + data);
  const auto clip = engine::ReadWav(Write("s.wav", bytes));
  ASSERT_TRUE(clip) << clip.error();
  EXPECT_EQ(clip.value().sampleRate, 44100);
  EXPECT_EQ(clip.value().samples, (std::vector<std::int16_t>{2000, -1000}));
}

TEST_F(WavFileTest, BrokenFilesNameTheFileAndThePart) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* part;
  };
  // In short.wav the data chunk announces 100 bytes but holds 2. In no_fmt.wav the data chunk is
  // blamed, since it comes with no format before it.
  const std::vector<Case> cases = {
      {"text.wav", "hello, not a sound", "RIFF header"},
      {"float.wav", Riff(Fmt(3, 1, 22050, 32) + "data" + U32(0)), "fmt chunk"},
      {"eight_bit.wav", Riff(Fmt(1, 1, 22050, 8) + "data" + U32(0)), "fmt chunk"},
      {"short.wav", Riff(Fmt(1, 1, 22050, 16) + "data" + U32(100) + "xx"), "data chunk"},
      {"no_data.wav", Riff(Fmt(1, 1, 22050, 16)), "data chunk"},
      {"no_fmt.wav", Riff("data" + U32(2) + "xx"), "data chunk"},
  };
  for (const Case& c : cases) {
    const auto clip = engine::ReadWav(Write(c.name, c.bytes));
    EXPECT_FALSE(clip) << c.name;
    const std::string& error = clip.error();
    EXPECT_NE(error.find(c.name), std::string::npos) << error;
    EXPECT_NE(error.find(c.part), std::string::npos) << error;
  }
}

TEST_F(WavFileTest, MissingClipIsSilentWithAMessageNamingIt) {
  const auto path = dir_ / "missing.wav";
  EXPECT_EQ(engine::LoadClip(path), nullptr);
  // Stops the test here if nothing was logged, because the next line indexes logs_[0].
  ASSERT_EQ(logs_.size(), 1u);
  EXPECT_NE(logs_[0].find("missing.wav"), std::string::npos);
  // Nothing is remembered across loads: the next run, or the next check, is told again.
  EXPECT_EQ(engine::LoadClip(path), nullptr);
  EXPECT_EQ(logs_.size(), 2u);
}

}  // namespace
