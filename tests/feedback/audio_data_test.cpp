/*
 * Tests how sound settings read from audio/audio.json reach an AudioManager, and what is reported
 * when an entry cannot be used. A test takes either the shipped assets folder or a temporary one
 * it fills itself, reads it into an AudioData and applies that to a manager in a FeedbackWorld.
 * Problems found while reading and lines sent to the log sink end up in one list, which the tests
 * search for the file, the field and the reason. A sound that cannot be used is left as a null
 * clip, while the others keep working.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "feedback/audio_manager_data.h"
#include "feedback_world.h"
#include "platform/audio/wav_file.h"
#include "platform/runtime/log.h"

namespace {

using feedback_test::FeedbackWorld;
using vantrel::AudioManager;

// VANTREL_ASSETS wins when it is set. Otherwise the path is relative, so the tests must be run
// from the directory that holds assets.
std::filesystem::path Assets() {
  const char* dir = std::getenv("VANTREL_ASSETS");
  return dir ? dir : "assets";
}

// Kept in step with the manager's clip fields by hand: a new cue has to be added here and to the
// count of 17 in the shipped data test, or it goes unchecked.
std::vector<AudioManager::Clip> AllClips(const AudioManager& m) {
  return {m.fallInHole, m.outFromHole, m.button,       m.count3,      m.count2,      m.count1,
          m.go,         m.carAssemble, m.powerUpgrade, m.timeUpgrade, m.sizeUpgrade, m.coinReach,
          m.win,        m.lose,        m.gearShift,    m.openChest,   m.timerTick};
}

// Member order matters. world_ keeps a pointer to store_, so store_ is declared first and
// destroyed last, and assets_ is built from dir_.
class AudioDataTest : public ::testing::Test {
 protected:
  AudioDataTest() : world_(store_) {
    // The sink captures this fixture, so the destructor replaces it with an empty one before logs_
    // goes away. Each message is copied into a string because a string_view owns nothing.
    engine::log::SetSink([this](engine::log::Level, std::string_view m) { logs_.emplace_back(m); });
    std::filesystem::create_directories(dir_ / "audio");
  }
  ~AudioDataTest() override {
    engine::log::SetSink({});
    std::filesystem::remove_all(dir_);
  }
  // An assets folder holding only audio/audio.json with this text and audio/win.wav.
  const engine::ResourceStore& WriteData(const std::string& json) {
    // Some tests call this several times on the same folder, and copy_file would report an error
    // for the win.wav already there without overwrite_existing.
    std::filesystem::copy_file(Assets() / "audio" / "win.wav", dir_ / "audio" / "win.wav",
                               std::filesystem::copy_options::overwrite_existing);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // anything reads the file.
    std::ofstream(dir_ / "audio" / "audio.json") << json;
    return assets_;
  }
  // Reads the data and gives it to audio; its problems join the log lines. True when there were
  // none.
  bool Load(AudioManager& audio, const engine::ResourceStore& assets) {
    // The data is applied even when there were problems, so a test can check which clips were set
    // and which stayed null.
    const vantrel::AudioData sounds = vantrel::ReadAudioData(assets);
    logs_.insert(logs_.end(), sounds.problems.begin(), sounds.problems.end());
    vantrel::ApplyAudioData(audio, sounds);
    return sounds.problems.empty();
  }
  // A manager and its sound source on go, before any data is given.
  AudioManager& BareManager(engine::GameObject& go) {
    // The AudioSource is an argument of the outer call, so it is on the object before the
    // AudioManager is constructed with it.
    return go.AddComponent<AudioManager>(world_.runtime, store_, world_.noHaptics,
                                         go.AddComponent<engine::AudioSource>());
  }
  // Both texts must be in the same line. A file name in one message and a reason in another do not
  // count as a match.
  bool Logged(const std::string& a, const std::string& b) const {
    for (const auto& l : logs_) {
      if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
    }
    return false;
  }

  engine::PreferenceStore store_;
  FeedbackWorld world_;
  std::vector<std::string> logs_;
  // The folder is named after the running test, so two different tests do not write into each
  // other's files.
  std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() /
      ("audio_data_" +
       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  engine::ResourceStore assets_{dir_};
};

TEST_F(AudioDataTest, ShippedDataGivesEveryCueAndTheMusicARealClip) {
  auto& go = world_.runtime.scene().CreateObject("Audio");
  const vantrel::AudioData sounds = vantrel::ReadAudioData(engine::ResourceStore(Assets()));
  // The streamed front() is evaluated only when the expectation fails, which is when the list has
  // an element.
  EXPECT_TRUE(sounds.problems.empty()) << sounds.problems.front();
  AudioManager& audio = vantrel::AddAudioManager(go, sounds, store_, world_.noHaptics);
  EXPECT_TRUE(logs_.empty()) << logs_.front();
  // Holds addresses, so two cues pointing at one clip object count once and the total falls below
  // 17.
  std::set<const engine::AudioClip*> distinct;
  for (const auto& clip : AllClips(audio)) {
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->sampleRate, 22050) << clip->name;
    EXPECT_GT(clip->length(), 0.04f) << clip->name;
    EXPECT_LT(clip->length(), 2.0f) << clip->name;
    // The loudest sample in either direction; a clip that is present and long enough can still
    // hold next to nothing audible.
    int peak = 0;
    for (auto s : clip->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 8000) << clip->name << " is nearly silent";
    distinct.insert(clip.get());
  }
  EXPECT_EQ(distinct.size(), 17u);  // the design's 16 cues and the timer's tick
  const engine::AudioSource* source = audio.audioSource();
  ASSERT_NE(source->clip(), nullptr);
  EXPECT_TRUE(source->loop());
  EXPECT_GT(source->clip()->length(), 4.0f);

  world_.runtime.Frame(1.0f / 60);  // the music starts with the scene
  ASSERT_FALSE(world_.audio.plays().empty());
  EXPECT_EQ(world_.audio.plays()[0].clip, "music_loop.wav");
}

TEST_F(AudioDataTest, EachProblemNamesFileAndFieldAndOnlyThatSoundIsSilent) {
  // One fault per entry: _count3 and the music name a missing file, _lose has a volume above 1,
  // _go has no clip, _button is a string instead of an object, and _coinReach is absent. Only _win
  // is complete.
  const auto& assets = WriteData(R"({
    "music": {"clip": "nowhere.wav", "volume": 0.5},
    "cues": {
      "_count3": {"clip": "nowhere.wav", "volume": 0.5},
      "_win": {"clip": "win.wav", "volume": 0.9},
      "_lose": {"clip": "win.wav", "volume": 4},
      "_go": {"volume": 0.5},
      "_button": "click.wav"
    }
  })");
  auto& go = world_.runtime.scene().CreateObject("Audio");
  AudioManager& audio = BareManager(go);
  EXPECT_FALSE(Load(audio, assets));
  ASSERT_NE(audio.win, nullptr);
  EXPECT_FLOAT_EQ(audio.winVol, 0.9f);
  EXPECT_EQ(audio.lose, nullptr) << "a volume out of its range silences its sound";
  EXPECT_EQ(audio.go, nullptr);
  EXPECT_EQ(audio.button, nullptr);
  EXPECT_EQ(audio.audioSource()->clip(), nullptr);
  EXPECT_TRUE(Logged("audio.json: cues._lose.volume: 4 is out of range [0, 1]", "silent"));
  EXPECT_TRUE(Logged("audio.json", "cues._go.clip"));
  EXPECT_TRUE(Logged("audio.json", "cues._button"));
  EXPECT_TRUE(Logged("audio.json", "cues._coinReach"));
  EXPECT_TRUE(Logged("nowhere.wav", "silent"));
  // Two sounds naming the same missing clip: it is read, and reported, once.
  EXPECT_EQ(std::count_if(
                logs_.begin(), logs_.end(),
                [](const std::string& l) { return l.find("nowhere.wav") != std::string::npos; }),
            1);

  audio.GameWin();
  audio.Go();  // no clip: silent, but the game carries on
  // Go is traced although its clip is null, so the trace shows which cues were asked for, not
  // which were heard.
  EXPECT_EQ(world_.Cues(), (std::vector<std::string>{"GameWin", "Go"}));
}

TEST_F(AudioDataTest, ManagersMadeFromOneReadingShareItsClips) {
  const vantrel::AudioData sounds = vantrel::ReadAudioData(engine::ResourceStore(Assets()));
  AudioManager& first = vantrel::AddAudioManager(world_.runtime.scene().CreateObject("A"), sounds,
                                                 store_, world_.noHaptics);
  AudioManager& second = vantrel::AddAudioManager(world_.runtime.scene().CreateObject("B"), sounds,
                                                  store_, world_.noHaptics);
  ASSERT_NE(first.win, nullptr);
  // Compares addresses, not contents: applying the data hands out the clips already read instead
  // of loading them again.
  EXPECT_EQ(first.win, second.win);
  EXPECT_EQ(first.audioSource()->clip(), second.audioSource()->clip());
}

TEST_F(AudioDataTest, UnreadableDataFileLeavesEverythingSilent) {
  auto& go = world_.runtime.scene().CreateObject("Audio");
  AudioManager& missing = BareManager(go);
  // Nothing creates the absent folder, so the data file itself cannot be found.
  EXPECT_FALSE(Load(missing, engine::ResourceStore(dir_ / "absent")));
  EXPECT_EQ(missing.win, nullptr);
  EXPECT_TRUE(Logged("audio.json", "file not found"));

  const auto& broken = WriteData("{ not json");
  auto& other = world_.runtime.scene().CreateObject("Audio2");
  EXPECT_FALSE(Load(BareManager(other), broken));
  EXPECT_TRUE(Logged("audio.json", "invalid JSON"));

  // A cue written twice: which one was meant cannot be told.
  const auto& twice = WriteData(R"({"cues": {}, "music": {}, "cues": {}})");
  auto& third = world_.runtime.scene().CreateObject("Audio3");
  // Both cues objects are empty and therefore equal, yet the repeated key is still reported.
  EXPECT_FALSE(Load(BareManager(third), twice));
  EXPECT_TRUE(Logged("audio.json", "cues: this key appears twice"));
}

}  // namespace

namespace {

// One refused clip name and the part of the message that tells its reason from the others.
struct BadClip {
  const char* clip;
  const char* why;  // in the message, after the file and the field
};

// A clip is a file of the assets folder: nothing else is opened, and the refusal names the
// data file and the cue's field.
const BadClip kBadClips[] = {
    {".", "'.' is not allowed in a name"},
    {"", "the name has an empty folder component"},
    {"/dev/zero", "is an absolute path"},
    {"/etc/passwd", "is an absolute path"},
    {"../x.wav", "'..' is not allowed in a name"},
    {"sub/../../../etc/passwd", "'..' is not allowed in a name"},
    {"folder", "a folder, not a file"},
    {"zero", "leads outside the assets folder"},
    {"fifo", "not a regular file"},
    {"huge.wav", "more than the"},
};

TEST_F(AudioDataTest, AClipIsARegularFileInsideTheAssetsFolderOfABoundedSize) {
  for (const BadClip& c : kBadClips) {
    logs_.clear();
    // The doubled braces are literal ones for fmt. The clip name goes into the JSON unescaped, so
    // a table entry must not contain a quote or a backslash.
    const auto& assets = WriteData(fmt::format(
        R"({{"music": {{"clip": "win.wav", "volume": 1}}, "cues": {{"_go": {{"clip": "{}", "volume": 1}}}}}})",
        c.clip));
    // The folder outlives each pass, so from the second one on these entries already exist. The
    // error code takes up the resulting failure, and the result of mkfifo is ignored for the same
    // reason.
    std::error_code ignored;
    std::filesystem::create_directory(dir_ / "audio" / "folder", ignored);
    std::filesystem::create_symlink("/dev/zero", dir_ / "audio" / "zero", ignored);
    mkfifo((dir_ / "audio" / "fifo").c_str(), 0600);
    if (!std::filesystem::exists(dir_ / "audio" / "huge.wav")) {
      std::ofstream(dir_ / "audio" / "huge.wav").close();
      // One byte above the limit, the smallest size that has to be refused.
      std::filesystem::resize_file(dir_ / "audio" / "huge.wav", engine::kMaxWavBytes + 1);
    }
    auto& go = world_.runtime.scene().CreateObject("Audio");
    AudioManager& audio = BareManager(go);
    // This would be false for a good clip too, since the cues missing from the JSON are also
    // reported. The null clip and the message checked below tie the result to _go.
    EXPECT_FALSE(Load(audio, assets)) << c.clip;
    EXPECT_EQ(audio.go, nullptr) << c.clip;
    EXPECT_NE(audio.audioSource()->clip(), nullptr) << c.clip << ": the other sounds still load";
    EXPECT_TRUE(Logged("audio.json: cues._go.clip: ", c.why))
        << c.clip << ": " << (logs_.empty() ? std::string("nothing logged") : logs_.front());
    world_.runtime.scene().Destroy(go);
  }
}

}  // namespace
