/*
 * Plays levels through the registry, the game manager and the level manager, from initialisation
 * to result and retry, and checks what comes out, in which order and on which frame. A test
 * registers its level templates first, since Build wakes the managers and sets up the level.
 * Tapping the start object raises GameStart, whose listener tells the game manager that play has
 * begun; the test then calls Result itself to end the level. Init and finish raises and opened
 * panels are noted in log_, while SDK calls, saves, sounds and haptics are read from the fixture's
 * trace.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/channels/event_listener.h"
#include "feedback/audio_manager.h"
#include "feedback/custom_haptic.h"
#include "flow/start_button.h"
#include "flow_fixture.h"
#include "platform/audio/audio_source.h"

using testing::ElementsAre;

namespace vantrel::testing_flow {
namespace {

// The game scene's managers as the scene builds them: a registry with its managers as children,
// a start object and three recording result panels; listeners note the init and finish raises.
class GameFlowTest : public FlowFixture {
 protected:
  // Filled by the listeners and by the recording panels, which keep a pointer to it; tests empty
  // it between steps to look at the later entries alone.
  std::vector<std::string> log_;
  VoidEventChannelAsset& gameInit_ =
      Channel<VoidEventChannelAsset>("VoidEventChannel_SO", "GameInit");
  VoidEventChannelAsset& gameStart_ =
      Channel<VoidEventChannelAsset>("VoidEventChannel_SO", "GameStart");
  BoolEventChannelAsset& gameFinish_ =
      Channel<BoolEventChannelAsset>("BoolEventChannel_SO", "GameFinish");
  engine::GameObject* startObject_ = nullptr;
  GameManager::Panels panels_;

  void Build(LevelSequence sequence = {}) {
    engine::Scene& scene = runtime_.scene();
    auto& initListener = scene.CreateObject("init").AddComponent<VoidEventListener>(&gameInit_);
    // startObject_ is still null here. The lambda reads it when the channel is raised, which is
    // after Build has set it.
    initListener.responses().AddPersistent([this] {
      log_.push_back("init " + std::to_string(runtime_.time().frameCount) + " start shown " +
                     std::to_string(startObject_->activeSelf()));
    });
    auto& finishListener =
        scene.CreateObject("finish").AddComponent<BoolEventListener>(&gameFinish_);
    finishListener.responses().AddPersistent(
        [this](bool won) { log_.push_back(won ? "finish won" : "finish lost"); });

    engine::GameObject& audioObject = scene.CreateObject("AudioManager");
    auto& haptic =
        scene.CreateObject("CustomHaptic").AddComponent<CustomHaptic>(runtime_, prefs_, haptics_);
    auto& audio = audioObject.AddComponent<AudioManager>(
        runtime_, prefs_, haptic, audioObject.AddComponent<engine::AudioSource>());
    // The start object and the panels must exist before AddRegistry, which hands both to the game
    // manager.
    startObject_ = &scene.CreateObject("StartButton");
    startObject_->AddComponent<StartButton>(gameStart_, audio);
    auto& panelRoot = scene.CreateObject("Panels");
    panels_ = GameManager::Panels{&AddRecordingPanel(panelRoot, "victory", log_),
                                  &AddRecordingPanel(panelRoot, "lose", log_),
                                  &AddRecordingPanel(panelRoot, "bonus", log_)};

    scene.BeginBatch();  // the scene wakes as a whole, registry first
    AddRegistry(scene.CreateObject("Managers"), gameInit_, gameFinish_, panels_, *startObject_,
                std::move(sequence));
    scene.EndBatch();

    // Connects the button to the game: a tap raises GameStart, and this passes it on. The manager
    // is looked up at each raise.
    auto& startListener = scene.CreateObject("start").AddComponent<VoidEventListener>(&gameStart_);
    startListener.responses().AddPersistent(
        [this] { Managers::gameManager(runtime_)->OnGameStartPlaying(); });
  }

  // What left the game after the start: SDK calls, saves, sounds and haptics, in order.
  std::vector<std::string> Outputs() const {
    std::vector<std::string> out;
    // Whatever was traced before level_started, such as writes made while the scene was built, is
    // skipped. Without a start the list stays empty.
    bool started = false;
    for (const auto& e : trace_.events) {
      if (e["ev"] == "sdk" && e["what"] == "level_started") started = true;
      if (!started) continue;
      if (e["ev"] == "sdk" && e["what"] != "level_started")
        out.push_back(e["what"].get<std::string>());
      if (e["ev"] == "pref" && e["key"] != "FirstTimeHaptic")
        out.push_back(e["key"].get<std::string>());
      if (e["ev"] == "sound") out.push_back(e["cue"].get<std::string>());
      if (e["ev"] == "haptic") out.push_back("haptic " + e["kind"].get<std::string>());
    }
    return out;
  }

  std::vector<std::string> Sdk() const {
    std::vector<std::string> out;
    for (const auto& e : Events("sdk")) {
      std::string line = e["what"].get<std::string>();
      // dump writes the level as JSON, so a number reads "level_started 1".
      if (e.contains("level")) line += fmt::format(" {}", e["level"].dump());
      out.push_back(std::move(line));
    }
    return out;
  }
};

TEST_F(GameFlowTest, GameInitIsRaisedOneFrameAfterEachInitialize) {
  RegisterLevels(1, 1);
  Build();
  // Build has already run Initialize when its batch ended, but no frame has passed yet.
  EXPECT_TRUE(log_.empty());  // never in the frame of Initialize
  Frames(1);
  EXPECT_THAT(log_, ElementsAre("init 1 start shown 1"));
  Frames(3);
  log_.clear();
  engine::GameObject& caller = runtime_.scene().CreateObject("caller");
  struct InitializeInUpdate : engine::Component {
    void Update() override {
      // Without the flag every Update would initialise again, and there would be more raises than
      // the one expected.
      if (!done) {
        done = true;
        gameObject().scene().FindObjectOfType<Managers>()->Initialize();
      }
    }
    bool done = false;
  };
  caller.AddComponent<InitializeInUpdate>();
  // Four frames have run so far, so Update calls Initialize in frame 5 and the raise is due in
  // frame 6.
  Frames(1);  // frame 5: Initialize runs in Update
  EXPECT_TRUE(log_.empty());
  Frames(1);
  EXPECT_THAT(log_, ElementsAre("init 6 start shown 1"));
  // One phase event for each of the two Initialize calls; the level is never started here.
  ASSERT_EQ(Events("phase").size(), 2u);
  EXPECT_EQ(Events("phase")[0]["detail"], "level 1, Levels/Level_1 Variant, attempt 1");
}

TEST_F(GameFlowTest, ResultTwiceKeepsTheFirstAndOpensOnePanelASecondLater) {
  RegisterLevels(1, 2);
  Build(LevelSequence{2, 1, {}, 0, false});
  Frames(1);
  startObject_->GetComponent<StartButton>()->OnTap();
  EXPECT_FALSE(startObject_->activeSelf());
  // No frame runs between here and Result, so this is the frame the result falls in.
  const auto frame = runtime_.time().frameCount;
  Managers::gameManager(runtime_)->Result(true);
  // The late loss must leave no trace: no level_failed, no second finish raise and no second
  // result event.
  Managers::gameManager(runtime_)->Result(false);
  EXPECT_THAT(Sdk(), ElementsAre("level_started 1", "level_completed 1"));
  EXPECT_EQ(LevelManager::lvlCount(runtime_), 1);  // counted at once, inside Result
  EXPECT_EQ(LevelManager::attemptCount(runtime_), 1);
  // Stops one frame short of the panel, which opens 60 frames after the result; the two frames
  // that follow run one past it, so a second panel would show up as well.
  Frames(59);
  EXPECT_THAT(log_, ElementsAre("init 1 start shown 1", "finish won"));
  Frames(2);
  EXPECT_THAT(log_, ElementsAre("init 1 start shown 1", "finish won",
                                "victory " + std::to_string(frame + 60)));
  ASSERT_EQ(Events("result").size(), 1u);
  EXPECT_EQ(Events("result")[0]["won"], true);
  // Level 1 is won, level 2 comes next and its attempts start from 1. A superset is enough here,
  // as the upgrades' reset is written too.
  EXPECT_THAT(PrefWrites(), testing::IsSupersetOf({"LevelCount=1", "TempLvl=2", "AttemptCount=1"}));
  // Inside Result: the SDK hears of the win, then one save holds the upgrades' reset and the
  // counters (each traced once it is committed), then the cue and the haptic.
  EXPECT_THAT(Outputs(),
              ElementsAre("level_completed", "TimeUpgrade", "SizeUpgrade", "PowerUpgrade",
                          "LevelCount", "TempLvl", "AttemptCount", "GameWin", "haptic success"));
}

// What a loss failed at goes with its attempt: a loss whose save does not go through (another
// program holds the store's write lock) keeps neither.
TEST_F(GameFlowTest, ALossThatCannotBeSavedKeepsNeitherItsAttemptNorWhatItFailedAt) {
  // Stored beforehand so that the failed save can be seen to leave an existing record alone, not
  // just an absent one.
  prefs_.SetString("AttemptFailures", "collect");
  RegisterLevels(1, 1);
  Build(LevelSequence{1, 1, {}, 0, false});
  Frames(1);
  startObject_->GetComponent<StartButton>()->OnTap();
  store_test::LogCapture log;
  {
    store_test::RawDatabase other(dir_.path() / engine::PreferenceStore::kFileName);
    // BEGIN IMMEDIATE takes the write lock at once instead of at the first write, so the save
    // inside Result cannot commit. The rollback frees the lock and changes nothing.
    other.Exec("BEGIN IMMEDIATE");
    Managers::gameManager(runtime_)->Result(false);
    other.Exec("ROLLBACK");
  }
  EXPECT_NE(log.Text().find("could not be saved"), std::string::npos) << log.Text();
  // The count was never saved before, so it must still be absent, and the count in memory must
  // stay at 1 to agree with it.
  EXPECT_EQ(store_test::SavedValue(dir_.path(), "AttemptCount"), std::nullopt);
  EXPECT_EQ(store_test::SavedValue(dir_.path(), "AttemptFailures"), "collect");
  EXPECT_EQ(LevelManager::attemptCount(runtime_), 1);
  Frames(61);
  runtime_.scene().FindObjectOfType<Managers>()->Initialize();  // the retry button
  Frames(1);
  startObject_->GetComponent<StartButton>()->OnTap();
  // With the lock gone the loss counts once, from 1 to 2, and "race" joins the stored "collect".
  // Had the first loss been kept in part, one of the two would be ahead.
  Managers::gameManager(runtime_)->Result(false);
  EXPECT_EQ(store_test::SavedValue(dir_.path(), "AttemptCount"), "2");
  EXPECT_EQ(store_test::SavedValue(dir_.path(), "AttemptFailures"), "collect,race");
}

TEST_F(GameFlowTest, LossCountsTheAttemptAndTheRetryStartsReadyAgain) {
  RegisterLevels(1, 1);
  Build(LevelSequence{1, 1, {}, 0, false});
  Frames(1);
  startObject_->GetComponent<StartButton>()->OnTap();
  Managers::gameManager(runtime_)->Result(false);
  Frames(61);
  EXPECT_THAT(Sdk(), ElementsAre("level_started 1", "level_failed 1"));
  // The count and the record are saved before the player feels or hears the loss. Unlike a win, a
  // loss resets no upgrades, and its haptic comes before its cue.
  EXPECT_THAT(Outputs(), ElementsAre("level_failed", "AttemptCount", "AttemptFailures",
                                     "haptic failure", "GameLose"));
  // rfind from position 0 tests for a prefix, which leaves the frame number after the label open.
  EXPECT_EQ(log_.back().rfind("lose ", 0), 0u);
  log_.clear();
  runtime_.scene().FindObjectOfType<Managers>()->Initialize();  // the retry button
  // The start object, the game-over state and the lose panel are put back inside Initialize,
  // before any frame runs; only the init raise waits for the next one.
  EXPECT_TRUE(startObject_->activeSelf());
  EXPECT_FALSE(GameManager::isGameOver(runtime_));
  EXPECT_FALSE(panels_.losePanel->gameObject().activeSelf());
  Frames(1);
  EXPECT_EQ(log_.front().rfind("init ", 0), 0u);
  EXPECT_EQ(LevelManager::attemptCount(runtime_), 2);
}

// The expected writes are one string in the order they are made, each followed by a space, hence
// the space at the end.
struct BonusCase {
  bool won;
  const char* writes;
};

class BonusResultTest : public GameFlowTest, public testing::WithParamInterface<BonusCase> {};

TEST_P(BonusResultTest, BonusLevelOpensTheBonusPanelWhateverTheResult) {
  RegisterLevel("Bonus/Level_1 Variant", true);
  RegisterLevels(2, 2);
  // The {1} makes level 1 a bonus level, loaded from the Bonus template registered above. Level 2
  // is registered as the one that follows a win.
  Build(LevelSequence{2, 1, {1}, 0, false});
  Frames(1);
  ASSERT_TRUE(LevelManager::isBonusLvl(runtime_));
  // Drops what building the scene wrote, so that the exact comparison below sees the result's
  // writes alone.
  trace_.events.clear();  // what the result writes
  Managers::gameManager(runtime_)->Result(GetParam().won);
  Frames(61);
  EXPECT_EQ(log_.back().rfind("bonus ", 0), 0u);
  std::string writes;
  for (const auto& w : PrefWrites()) writes += w + " ";
  EXPECT_EQ(writes, GetParam().writes);
}

// A win resets the three upgrades and moves on to level 2. A loss touches neither and adds an
// attempt and its failure; the record is text, so it is traced in quotes.
INSTANTIATE_TEST_SUITE_P(WonOrLost, BonusResultTest,
                         testing::Values(BonusCase{true,
                                                   "TimeUpgrade=0 SizeUpgrade=0 PowerUpgrade=0 "
                                                   "LevelCount=1 TempLvl=2 AttemptCount=1 "},
                                         BonusCase{false,
                                                   "AttemptCount=2 AttemptFailures=\"race\" "}));

TEST_F(GameFlowTest, StartObjectStartsTheLevelOnce) {
  RegisterLevels(1, 1);
  Build();
  Frames(1);
  auto* button = startObject_->GetComponent<StartButton>();
  button->OnTap();
  button->OnTap();  // hidden: a second tap does nothing
  EXPECT_THAT(Sdk(), ElementsAre("level_started 1"));
  // One phase event from Initialize and one from the start; a second start would have added a
  // third.
  ASSERT_EQ(Events("phase").size(), 2u);
  EXPECT_EQ(Events("phase")[1]["name"], "start");
}

TEST_F(GameFlowTest, InitializeClearsTheSpawnedObjectsByTheEndOfTheFrame) {
  RegisterLevels(1, 1);
  Build();
  engine::GameObject& spawned = SpawnedObjectsParent::trans(runtime_)->gameObject();
  // The handle turns false once its object is destroyed, so it can be asked after the object has
  // gone. Initialize only marks the children for removal: the track is still there right after the
  // call and gone a frame later, while the parent itself stays.
  engine::Handle<engine::GameObject> track(runtime_.scene().CreateObject("Track", &spawned));
  runtime_.scene().CreateObject("Car", &spawned);
  runtime_.scene().FindObjectOfType<Managers>()->Initialize();
  EXPECT_TRUE(track);
  Frames(1);
  EXPECT_FALSE(track);
  EXPECT_EQ(spawned.childCount(), 0);
}

}  // namespace
}  // namespace vantrel::testing_flow
