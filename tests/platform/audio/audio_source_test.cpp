/*
 * Drives an AudioSource on a scene object and checks the requests that reach a recording audio
 * device: playing, pausing, one-shots, volume, clip changes and deactivation. The fixture
 * registers the device as a runtime service before it adds the source, and the tests then read the
 * device's log. The last test plays with no device registered.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include "platform/audio/null_audio_device.h"
#include "platform/runtime/runtime.h"

namespace {

using Op = engine::RecordingAudioDevice::Op;

engine::ClipRef Clip(const char* name) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  clip->samples.assign(100, 0);
  return clip;
}

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    runtime_.SetService<engine::AudioDevice>(&device_);
    source_ = &runtime_.scene().CreateObject("speaker").AddComponent<engine::AudioSource>();
  }
  // Members are destroyed in reverse order, so the device must stay declared before the runtime
  // that is given its address.
  engine::RecordingAudioDevice device_;  // outlives the runtime, as in the app
  engine::Runtime runtime_;
  engine::AudioSource* source_;
};

TEST_F(AudioSourceTest, PlayPauseResumeAndStopTheOwnClip) {
  source_->SetClip(Clip("music"));
  source_->SetLoop(true);
  source_->SetVolume(0.5f);
  source_->Play();
  EXPECT_TRUE(source_->isPlaying());
  source_->Play();  // already playing: carries on, no second voice
  source_->Pause();
  EXPECT_FALSE(source_->isPlaying());
  source_->Play();  // resumes
  EXPECT_TRUE(source_->isPlaying());
  source_->Stop();
  EXPECT_FALSE(source_->isPlaying());

  // Three Play calls leave one entry here: the second is ignored and the third goes out as Resume.
  const auto plays = device_.plays();
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].clip, "music");
  EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
  EXPECT_TRUE(plays[0].loop);
  std::vector<Op> ops;
  for (const auto& r : device_.requests()) ops.push_back(r.op);
  EXPECT_EQ(ops, (std::vector<Op>{Op::Play, Op::Pause, Op::Resume, Op::Stop}));
}

TEST_F(AudioSourceTest, OneShotsOverlapAndAreScaledBySourceVolume) {
  source_->SetVolume(0.5f);
  source_->PlayOneShot(Clip("coin"), 0.8f);
  source_->PlayOneShot(Clip("coin"));
  source_->PlayOneShot(Clip("coin"), 3.0f);  // clamped to 1
  const auto plays = device_.plays();
  ASSERT_EQ(plays.size(), 3u);
  // Source volume times one-shot scale: 0.5 * 0.8 = 0.4. A scale left out counts as 1, and 3.0 is
  // cut to 1 before the product, so both give 0.5.
  EXPECT_FLOAT_EQ(plays[0].volume, 0.4f);
  EXPECT_FLOAT_EQ(plays[1].volume, 0.5f);
  EXPECT_FLOAT_EQ(plays[2].volume, 0.5f);
  EXPECT_FALSE(plays[0].loop);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndReachesThePlayingClip) {
  source_->SetClip(Clip("music"));
  source_->SetLoop(true);
  source_->Play();
  source_->SetVolume(1.7f);
  EXPECT_FLOAT_EQ(source_->volume(), 1.0f);
  source_->SetVolume(-1.0f);
  EXPECT_FLOAT_EQ(source_->volume(), 0.0f);
  // The device must get the clamped 0, not the raw -1.
  ASSERT_EQ(device_.requests().back().op, Op::SetVolume);
  EXPECT_FLOAT_EQ(device_.requests().back().volume, 0.0f);
}

TEST_F(AudioSourceTest, NewClipStopsTheOldOneAndPlaysNext) {
  source_->SetClip(Clip("a"));
  source_->SetLoop(true);
  source_->Play();
  source_->SetClip(Clip("b"));
  // Setting a clip does not start it, so "b" needs its own Play.
  EXPECT_FALSE(source_->isPlaying());
  source_->Play();
  EXPECT_EQ(device_.plays().back().clip, "b");
}

TEST_F(AudioSourceTest, DisablingTheObjectStopsItsSound) {
  source_->SetClip(Clip("music"));
  source_->SetLoop(true);
  source_->Play();
  source_->gameObject().SetActive(false);
  EXPECT_FALSE(source_->isPlaying());
  EXPECT_EQ(device_.requests().back().op, Op::Stop);
}

TEST(AudioSourceWithoutDevice, IsSilentAndSafe) {
  engine::Runtime runtime;
  auto& source = runtime.scene().CreateObject("speaker").AddComponent<engine::AudioSource>();
  source.SetClip(Clip("music"));
  source.Play();
  source.PlayOneShot(Clip("coin"));
  // Without a device no voice exists, so isPlaying stays false even after Play.
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
