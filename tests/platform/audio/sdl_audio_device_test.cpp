/*
 * Runs SdlAudioDevice on a real mixing thread and checks voice ids, pausing, clips that end,
 * refused plays and generators. Mixing goes on while the test code runs, so outcomes that depend
 * on it are polled with a time limit.
 */
#include "platform/audio/sdl_audio_device.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace {

// SDL's dummy driver: a real mixer that runs in real time with no sound card.
class SdlAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads this variable when its audio subsystem starts, so it has to be set before Open.
    // The last argument replaces a value already in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(device_.Open());
  }
  engine::SdlAudioDevice device_;
};

engine::ClipRef Tone(float seconds) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = "tone";
  clip->sampleRate = 22050;
  clip->samples.resize(static_cast<std::size_t>(seconds * 22050));
  for (std::size_t i = 0; i < clip->samples.size(); ++i)
    clip->samples[i] = static_cast<std::int16_t>(8000 * std::sin(0.1 * static_cast<double>(i)));
  return clip;
}

class CountingGenerator : public engine::AudioGenerator {
 public:
  void Render(float* mono, int frames, int) override {
    for (int i = 0; i < frames; ++i) mono[i] += 0.1f;
    rendered += frames;
  }
  // Atomic because the audio thread adds to it while the test reads it.
  std::atomic<long> rendered{0};
};

TEST_F(SdlAudioDeviceTest, VoicesPlayPauseAndStop) {
  const auto clip = Tone(2.0f);
  const engine::VoiceId a = device_.Play(clip, 0.5f, false);
  const engine::VoiceId b = device_.Play(clip, 1.0f, true);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_NE(a, b);
  EXPECT_TRUE(device_.IsPlaying(a));
  device_.Pause(b);
  EXPECT_TRUE(device_.IsPaused(b));
  // A paused voice still counts as playing on the device, unlike AudioSource::isPlaying, which
  // turns false on pause.
  EXPECT_TRUE(device_.IsPlaying(b));
  device_.Resume(b);
  EXPECT_FALSE(device_.IsPaused(b));
  device_.Stop(a);
  EXPECT_FALSE(device_.IsPlaying(a));
  EXPECT_TRUE(device_.IsPlaying(b));
}

TEST_F(SdlAudioDeviceTest, ShortClipEndsOnItsOwn) {
  const engine::VoiceId v = device_.Play(Tone(0.03f), 1.0f, false);
  ASSERT_NE(v, 0u);
  // Waits up to about a second (100 * 10 ms) for a 30 ms clip, which leaves room for a slow
  // machine.
  for (int i = 0; i < 100 && device_.IsPlaying(v); ++i) SDL_Delay(10);
  EXPECT_FALSE(device_.IsPlaying(v));
}

TEST_F(SdlAudioDeviceTest, NothingToPlayGivesNoVoice) {
  EXPECT_EQ(device_.Play(nullptr, 1.0f, false), 0u);
  EXPECT_EQ(device_.Play(std::make_shared<engine::AudioClip>(), 1.0f, false), 0u);
  EXPECT_FALSE(device_.IsPlaying(0));
}

TEST_F(SdlAudioDeviceTest, GeneratorsAreMixedUntilRemoved) {
  CountingGenerator generator;
  device_.AddGenerator(&generator);
  for (int i = 0; i < 100 && generator.rendered == 0; ++i) SDL_Delay(10);
  EXPECT_GT(generator.rendered.load(), 0);
  // The generator is a local that dies before the device, so it must be removed first. The
  // unchanged count below holds only if no Render runs once RemoveGenerator has returned.
  device_.RemoveGenerator(&generator);
  const long after = generator.rendered;
  SDL_Delay(80);
  EXPECT_EQ(generator.rendered.load(), after);
}

}  // namespace
