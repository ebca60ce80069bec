/*
 * Tests the AudioManager cues, its music controls and the AudioCollider against recording devices.
 * Launch starts a game run on a save file that survives from one run to the next, and the checks
 * then read three records: what the audio device was asked to play, which cue names were traced
 * and which haptics were requested. A table ties each cue method to its clip, volume, traced name
 * and soft tap, so the general rules are checked over the whole table. Settings meant for a run
 * are written to the store before Launch, because the sound switch is read when the manager is
 * created.
 */
#include "feedback/audio_manager.h"

#include <gtest/gtest.h>

#include "feedback/audio_collider.h"
#include "feedback_world.h"

namespace {

using feedback_test::FeedbackWorld;
using feedback_test::NamedClip;
using vantrel::AudioManager;

// Member pointers let one loop call a cue and reach its fields on whichever manager the test has
// launched.
struct CueCase {
  void (AudioManager::*play)();
  const char* name;
  AudioManager::Clip AudioManager::*clip;
  float AudioManager::*volume;
  bool softHaptic;
};

// The names are compared exactly with the trace, so CarAssemble is listed as CarAssemmble, the way
// its cue is traced. Field and method names can differ too: UpgradePower plays powerUpgrade.
const CueCase kCues[] = {
    {&AudioManager::FallInHole, "FallInHole", &AudioManager::fallInHole,
     &AudioManager::fallInHoleVol, false},
    {&AudioManager::OutFromHole, "OutFromHole", &AudioManager::outFromHole,
     &AudioManager::outFromHoleVol, false},
    {&AudioManager::Button, "Button", &AudioManager::button, &AudioManager::buttonVol, true},
    {&AudioManager::Count3, "Count3", &AudioManager::count3, &AudioManager::count3Vol, true},
    {&AudioManager::Count2, "Count2", &AudioManager::count2, &AudioManager::count2Vol, true},
    {&AudioManager::Count1, "Count1", &AudioManager::count1, &AudioManager::count1Vol, true},
    {&AudioManager::Go, "Go", &AudioManager::go, &AudioManager::goVol, true},
    {&AudioManager::CarAssemble, "CarAssemmble", &AudioManager::carAssemble,
     &AudioManager::carAssembleVol, true},
    {&AudioManager::UpgradePower, "UpgradePower", &AudioManager::powerUpgrade,
     &AudioManager::powerUpgradeVol, true},
    {&AudioManager::UpgradeTime, "UpgradeTime", &AudioManager::timeUpgrade,
     &AudioManager::timeUpgradeVol, true},
    {&AudioManager::UpgradeSize, "UpgradeSize", &AudioManager::sizeUpgrade,
     &AudioManager::sizeUpgradeVol, true},
    {&AudioManager::CoinReach, "CoinReach", &AudioManager::coinReach, &AudioManager::coinReachVol,
     true},
    {&AudioManager::GameWin, "GameWin", &AudioManager::win, &AudioManager::winVol, false},
    {&AudioManager::GameLose, "GameLose", &AudioManager::lose, &AudioManager::loseVol, false},
    {&AudioManager::GearShift, "GearShift", &AudioManager::gearShift, &AudioManager::gearShiftVol,
     false},
    {&AudioManager::OpenChest, "OpenChest", &AudioManager::openChest, &AudioManager::openChestVol,
     false},
    {&AudioManager::TimerTick, "TimerTick", &AudioManager::timerTick, &AudioManager::timerTickVol,
     false},
};

// The collider type belongs to the physics module; AudioCollider never looks at it.
engine::Collider& AnyCollider() {
  static int standIn = 0;
  return *reinterpret_cast<engine::Collider*>(&standIn);
}

// Launch can be called again within a test to act as the next start of the game. References from
// the earlier launch are dead after that.
class AudioManagerTest : public ::testing::Test {
 protected:
  // Each cue gets its own clip, named after its field, and its own volume.
  AudioManager& Launch() {
    // The old world points at the store that Relaunch is about to destroy, so it has to be gone
    // before that call and not merely be replaced by the assignment.
    world_.reset();  // the previous launch ends first
    world_ = std::make_unique<FeedbackWorld>(save_.Relaunch());
    // Must come before AddAudioManager, which looks up the haptics service once and falls back to
    // noHaptics. In the other order the soft taps would not be recorded.
    world_->AddCustomHaptic();
    AudioManager& audio = world_->AddAudioManager();
    // Steps from 0.2 to about 1.0 over the 17 cues, so a cue using another one's volume fails the
    // comparison.
    float volume = 0.2f;
    for (const CueCase& c : kCues) {
      // The clip takes the traced cue name, which lets the play record be compared with the same
      // string as the trace.
      audio.*c.clip = NamedClip(c.name);
      audio.*c.volume = volume;
      volume += 0.05f;
    }
    return audio;
  }

  // Declared before world_ so that the world is destroyed first, while its preference store still
  // exists.
  feedback_test::SaveFile save_;
  std::unique_ptr<FeedbackWorld> world_;
};

TEST_F(AudioManagerTest, EachCuePlaysItsClipAtItsVolumeAndTracesItsName) {
  AudioManager& audio = Launch();
  for (const CueCase& c : kCues) {
    // Both records are emptied for each cue, so exactly one play, one name and at most one tap may
    // follow.
    world_->audio.Clear();
    world_->trace.events.clear();
    (audio.*c.play)();
    EXPECT_EQ(world_->Cues(), std::vector<std::string>{c.name});
    const auto plays = world_->audio.plays();
    ASSERT_EQ(plays.size(), 1u) << c.name;
    EXPECT_EQ(plays[0].clip, c.name);
    EXPECT_FLOAT_EQ(plays[0].volume, audio.*c.volume) << c.name;
    EXPECT_FALSE(plays[0].loop);
    const auto haptics = world_->HapticKinds();
    EXPECT_EQ(haptics, c.softHaptic ? std::vector<std::string>{"soft"} : std::vector<std::string>{})
        << c.name;
  }
}

TEST_F(AudioManagerTest, SourceVolumeScalesTheCues) {
  AudioManager& audio = Launch();
  audio.SetVolume(0.5f);
  audio.GameWin();
  ASSERT_EQ(world_->audio.plays().size(), 1u);
  // GameWin is the 13th row, so its volume is 0.2 + 12 * 0.05 = 0.8 and the play is expected at
  // 0.4.
  EXPECT_FLOAT_EQ(world_->audio.plays()[0].volume, 0.5f * audio.winVol);
}

TEST_F(AudioManagerTest, CuesLayerInsteadOfCuttingEachOther) {
  AudioManager& audio = Launch();
  // No frame runs between the calls, so all 25 sounds are requested at once, and none may be
  // dropped or merged.
  for (int i = 0; i < 25; ++i) audio.CoinReach();
  EXPECT_EQ(world_->audio.plays().size(), 25u);
  EXPECT_EQ(world_->Cues().size(), 25u);
  for (const auto& r : world_->audio.requests())
    EXPECT_NE(r.op, engine::RecordingAudioDevice::Op::Stop);
}

TEST_F(AudioManagerTest, SoundOffSilencesCuesMusicAndTheirTaps) {
  // Haptics stay on in this run, so the missing taps below come from the sound switch alone.
  save_.store().SetInt("Sound", 0);
  AudioManager& audio = Launch();
  EXPECT_FALSE(audio.isAudioOn());
  audio.SetClip(NamedClip("music"));
  audio.PlayMusic();
  for (const CueCase& c : kCues) (audio.*c.play)();
  world_->runtime.Frame(1.0f / 60);  // Start would start the music
  EXPECT_TRUE(world_->audio.plays().empty());
  EXPECT_TRUE(world_->Cues().empty());
  EXPECT_TRUE(world_->HapticKinds().empty());
}

TEST_F(AudioManagerTest, SoundSwitchIsReadOnceAtCreation) {
  AudioManager& audio = Launch();
  // The running manager keeps the value it read, so Go still sounds. The second Launch reopens the
  // save file and finds the 0 there.
  save_.store().SetInt("Sound",
                       0);  // nothing in the game writes it; a change waits for the next launch
  audio.Go();
  EXPECT_EQ(world_->Cues(), std::vector<std::string>{"Go"});
  AudioManager& relaunched = Launch();
  relaunched.Go();
  EXPECT_TRUE(world_->Cues().empty());
}

TEST_F(AudioManagerTest, AnyNonZeroSoundValueIsOn) {
  save_.store().SetInt("Sound", 7);
  EXPECT_TRUE(Launch().isAudioOn());
}

// PlaySingleSound goes round both the switch and the cue trace, and its volume is 1 when none is
// given.
TEST_F(AudioManagerTest, SingleSoundsIgnoreTheSwitch) {
  save_.store().SetInt("Sound", 0);
  AudioManager& audio = Launch();
  audio.PlaySingleSound(NamedClip("a"));
  audio.PlaySingleSound(NamedClip("b"), 0.3f);
  const auto plays = world_->audio.plays();
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_FLOAT_EQ(plays[0].volume, 1.0f);
  EXPECT_FLOAT_EQ(plays[1].volume, 0.3f);
  EXPECT_TRUE(world_->Cues().empty()) << "not cues";
}

TEST_F(AudioManagerTest, MusicStartsWithTheSceneAndFollowsTheSourceControls) {
  AudioManager& audio = Launch();
  audio.audioSource()->SetLoop(true);
  audio.SetClip(NamedClip("music"));
  // The clip has to be set before this first frame, since that is when the manager starts its
  // music.
  world_->runtime.Frame(1.0f / 60);
  ASSERT_EQ(world_->audio.plays().size(), 1u);
  EXPECT_EQ(world_->audio.plays()[0].clip, "music");
  EXPECT_TRUE(audio.audioSource()->isPlaying());
  audio.PauseMusic();
  EXPECT_FALSE(audio.audioSource()->isPlaying());
  audio.PlayMusic();
  EXPECT_TRUE(audio.audioSource()->isPlaying());
  // A restart would have added a second play to the record, so the count tells it apart from a
  // resume.
  EXPECT_EQ(world_->audio.plays().size(), 1u) << "resumed, not restarted";
  audio.StopMusic();
  EXPECT_FALSE(audio.audioSource()->isPlaying());
}

TEST_F(AudioManagerTest, MissingClipStillTracesTheCueAndStaysSilent) {
  AudioManager& audio = Launch();
  audio.win = nullptr;
  audio.GameWin();
  EXPECT_EQ(world_->Cues(), std::vector<std::string>{"GameWin"});
  ASSERT_EQ(world_->audio.plays().size(), 1u);
  // The play request reaches the device even without a clip, and its record carries voice 0.
  EXPECT_EQ(world_->audio.plays()[0].voice, 0u);
}

TEST_F(AudioManagerTest, IsTheRunsGameAudioWhileItLives) {
  AudioManager& first = Launch();
  EXPECT_EQ(world_->runtime.GetService<vantrel::GameAudio>(), &first);
  // A second one takes over; the first going leaves it in place.
  AudioManager& second = world_->AddAudioManager();
  EXPECT_EQ(world_->runtime.GetService<vantrel::GameAudio>(), &second);
  // The lookup is checked after a frame has run, once the object's removal has taken effect. The
  // first manager must withdraw only itself as the service, not whichever manager is registered by
  // then.
  world_->runtime.scene().Destroy(first.gameObject());
  world_->runtime.Frame(1.0f / 60);
  EXPECT_EQ(world_->runtime.GetService<vantrel::GameAudio>(), &second);
  world_->runtime.scene().Destroy(second.gameObject());
  world_->runtime.Frame(1.0f / 60);
  EXPECT_EQ(world_->runtime.GetService<vantrel::GameAudio>(), nullptr);
}

TEST_F(AudioManagerTest, TheSwitchPlaysAndPausesTheMusic) {
  AudioManager& audio = Launch();
  audio.audioSource()->SetLoop(true);
  audio.SetClip(NamedClip("music"));
  world_->runtime.Frame(1.0f / 60);  // the music starts with the scene
  ASSERT_TRUE(audio.audioSource()->isPlaying());
  // Unlike a change to the stored value, this call acts on the running manager at once: the music
  // pauses and later cues are neither played nor traced.
  audio.SetAudioOn(false);
  EXPECT_FALSE(audio.isAudioOn());
  EXPECT_FALSE(audio.audioSource()->isPlaying());
  audio.GameWin();
  EXPECT_TRUE(world_->Cues().empty());
  audio.SetAudioOn(true);
  EXPECT_TRUE(audio.audioSource()->isPlaying());
  audio.GameWin();
  EXPECT_EQ(world_->Cues(), std::vector<std::string>{"GameWin"});
}

TEST_F(AudioManagerTest, ColliderPlaysFallInAndTapsWhateverEnters) {
  AudioManager& audio = Launch();
  auto& hole = world_->runtime.scene()
                   .CreateObject("HoleTrigger")
                   .AddComponent<vantrel::AudioCollider>(
                       audio, *world_->runtime.GetService<vantrel::GameHaptics>());
  hole.OnTriggerEnter(AnyCollider());
  hole.OnTriggerEnter(AnyCollider());
  EXPECT_EQ(world_->Cues(), (std::vector<std::string>{"FallInHole", "FallInHole"}));
  // The FallInHole cue has no tap of its own in the table, so these come from the collider.
  EXPECT_EQ(world_->HapticKinds(), (std::vector<std::string>{"soft", "soft"}));
  EXPECT_EQ(world_->rumble.pulses.size(), 2u);
}

TEST_F(AudioManagerTest, ColliderTapDoesNotDependOnTheSoundSwitch) {
  save_.store().SetInt("Sound", 0);
  AudioManager& audio = Launch();
  auto& hole = world_->runtime.scene()
                   .CreateObject("HoleTrigger")
                   .AddComponent<vantrel::AudioCollider>(
                       audio, *world_->runtime.GetService<vantrel::GameHaptics>());
  // The cue goes through the manager and is dropped there, while the tap goes straight to the
  // haptics service.
  hole.OnTriggerEnter(AnyCollider());
  EXPECT_TRUE(world_->Cues().empty());
  EXPECT_EQ(world_->HapticKinds(), std::vector<std::string>{"soft"});
}

TEST_F(AudioManagerTest, HapticsOffKeepsTheSoundButDropsTheTap) {
  save_.store().SetInt("Haptic", 0);
  AudioManager& audio = Launch();
  // Button is one of the cues with a soft tap, so the empty haptic record is due to the Haptic
  // value and not to the cue.
  audio.Button();
  EXPECT_EQ(world_->Cues(), std::vector<std::string>{"Button"});
  EXPECT_TRUE(world_->HapticKinds().empty());
  EXPECT_TRUE(world_->rumble.pulses.empty());
}

}  // namespace
