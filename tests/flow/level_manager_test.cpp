/*
 * Runs a LevelManager in a small scene and checks how the saved LevelCount, TempLvl and
 * AttemptCount decide which level is spawned and what the player sees. A test usually registers
 * templates, seeds the preferences, builds a manager and calls Init, which reads the counters,
 * spawns the level and sets the label and panel. IncrementLevelCount and IncAttemptCounts only
 * move the counters, so another Init must follow before a new level or panel state shows. The
 * later tests follow the tally of grabbed obstacles up to the end of the collect phase, and
 * finally a Level being set up without a manager.
 */
#include <gmock/gmock.h>

#include "collect/obstacle.h"
#include "core/too_difficult_panel.h"
#include "data/obstacle_asset.h"
#include "flow_fixture.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/text.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace vantrel::testing_flow {
namespace {

class LevelManagerTest : public FlowFixture {
 protected:
  // Init is left to the caller, so preferences may still be seeded after this returns. The
  // pointers are copied only once LevelSetup has been called; until Make has run, panel_ and
  // label_ are null and must not be used.
  LevelManager& Make(LevelSequence sequence, std::vector<GrabbedItem> tally = {}) {
    engine::GameObject& go = runtime_.scene().CreateObject("LevelManager");
    auto& manager =
        go.AddComponent<LevelManager>(LevelSetup(std::move(sequence), std::move(tally)));
    offer_ = tooDifficultOffer_;
    panel_ = tooDifficultPanel_;
    label_ = levelLabel_;
    return manager;
  }
  // The repeat argument is the template index the sequence returns to after the last one, not a
  // number of repetitions. Bonus holds template indexes, and leaving it empty gives a sequence
  // without bonus levels.
  static LevelSequence Sequence(int total, int repeat, std::vector<int> bonus = {}) {
    LevelSequence s;
    s.totalLevels = total;
    s.repeatLvlCount = repeat;
    s.bonusLvlCounts = std::move(bonus);
    return s;
  }

  engine::PhysicsWorld physics_{runtime_};  // what obstacles ignore their grounds through
  engine::GameObject* offer_ = nullptr;
  TooDifficultPanel* panel_ = nullptr;
  engine::Text* label_ = nullptr;
};

// Nothing is seeded, so this fixes the defaults of an empty save: level count 0, which the label
// shows as 1, template index 1 and attempt 1. The spawned level must hang under the manager's own
// object.
TEST_F(LevelManagerTest, FirstRunIsLevelOneAttemptOneWithThePanelClosed) {
  RegisterLevels(1, 3);
  LevelManager& levels = Make(Sequence(3, 1));
  levels.Init();
  EXPECT_EQ(label_->text(), "Level 1");
  EXPECT_EQ(levels.currentTemplatePath(), "Levels/Level_1 Variant");
  ASSERT_TRUE(levels.currentLvl);
  EXPECT_EQ(&levels.currentLvl->gameObject().parent()->transform(), &levels.transform());
  EXPECT_EQ(LevelManager::attemptCount(runtime_), 1);
  EXPECT_FALSE(LevelManager::isBonusLvl(runtime_));
  EXPECT_FALSE(panel_->isOpen());
  EXPECT_TRUE(PrefWrites().empty());  // reading writes nothing
}

// Wins is how often a level is won and the next one started before the check. The index is the
// 1-based template expected then, while the label is always one more than the wins.
struct SequenceCase {
  int wins;
  int index;
  const char* label;
};

class LevelSequenceTest : public LevelManagerTest,
                          public testing::WithParamInterface<SequenceCase> {};

// With totalLevels 20 and repeatLvlCount 5 the templates run 1..20, then 5..20 again, while
// the label keeps counting.
TEST_P(LevelSequenceTest, TemplateIndexRepeatsAfterTheLastWhileTheLabelCountsOn) {
  RegisterLevels(1, 20);
  LevelManager& levels = Make(Sequence(20, 5));
  levels.Init();
  // Each win needs its own Init, because the label and the template path checked below are set
  // when a level starts, not when the counter moves.
  for (int i = 0; i < GetParam().wins; ++i) {
    levels.IncrementLevelCount();
    levels.Init();
  }
  EXPECT_EQ(LevelManager::lvlIndex(runtime_), GetParam().index);
  EXPECT_EQ(label_->text(), GetParam().label);
  EXPECT_EQ(levels.currentTemplatePath(), LevelManager::TemplatePath(GetParam().index, false));
}

// The repeating part is 5..20, which is 16 templates long. 19 wins reach template 20 and the 20th
// goes back to 5; 15 more make 35 wins and template 20 again, and the 36th returns to 5. The cases
// sit on both sides of each wrap.
INSTANTIATE_TEST_SUITE_P(
    Total20Repeat5, LevelSequenceTest,
    testing::Values(SequenceCase{0, 1, "Level 1"}, SequenceCase{4, 5, "Level 5"},
                    SequenceCase{19, 20, "Level 20"}, SequenceCase{20, 5, "Level 21"},
                    SequenceCase{21, 6, "Level 22"}, SequenceCase{35, 20, "Level 36"},
                    SequenceCase{36, 5, "Level 37"}));

TEST_F(LevelManagerTest, WinWritesLevelTemplateAndAttemptInOrderAndTheyReadBack) {
  RegisterLevels(1, 3);
  // Starting from 3 makes the reset to 1 by the win a visible change.
  prefs_.SetInt("AttemptCount", 3);
  LevelManager& levels = Make(Sequence(3, 2));
  levels.Init();
  // Drops whatever was traced before the win, so that the lists below hold only what the two
  // counter calls write.
  trace_.events.clear();
  levels.IncrementLevelCount();
  EXPECT_THAT(PrefWrites(), ElementsAre("LevelCount=1", "TempLvl=2", "AttemptCount=1"));
  levels.IncAttemptCounts(FailureKind::Race);
  // The trace was not cleared in between, so the three writes of the win come first again. A
  // failure adds the new attempt number and then its kind as a JSON string, quotes included.
  EXPECT_THAT(PrefWrites(), ElementsAre("LevelCount=1", "TempLvl=2", "AttemptCount=1",
                                        "AttemptCount=2", "AttemptFailures=\"race\""));
  // These read from the save folder instead of through prefs_, which shows that the values were
  // really stored. The default of -1 is no valid counter, so a missing key cannot pass.
  EXPECT_EQ(store_test::SavedInt(dir_.path(), "LevelCount", -1), 1);
  EXPECT_EQ(store_test::SavedInt(dir_.path(), "TempLvl", -1), 2);
  EXPECT_EQ(store_test::SavedInt(dir_.path(), "AttemptCount", -1), 2);
}

struct AttemptCase {
  int storedAttempts;
  bool panelOpen;
};

class TooDifficultTest : public LevelManagerTest,
                         public testing::WithParamInterface<AttemptCase> {};

// The cases 3 and 4 pin the threshold. The stored attempt alone decides, so a player who comes
// back on a late attempt gets the panel at once, and opening it does not change the count.
TEST_P(TooDifficultTest, PanelOpensFromTheFourthAttempt) {
  RegisterLevels(1, 1);
  prefs_.SetInt("AttemptCount", GetParam().storedAttempts);
  LevelManager& levels = Make(Sequence(1, 1));
  levels.Init();
  EXPECT_EQ(panel_->isOpen(), GetParam().panelOpen);
  EXPECT_EQ(LevelManager::attemptCount(runtime_), GetParam().storedAttempts);
}

INSTANTIATE_TEST_SUITE_P(Attempts, TooDifficultTest,
                         testing::Values(AttemptCase{1, false}, AttemptCase{3, false},
                                         AttemptCase{4, true}, AttemptCase{9, true}));

TEST_F(LevelManagerTest, ThreeFailuresOpenThePanelUntilAWin) {
  RegisterLevels(1, 2);
  LevelManager& levels = Make(Sequence(2, 1));
  levels.Init();
  for (int failure = 1; failure <= 3; ++failure) {
    // Checked before each failure, so it covers attempts 1, 2 and 3. The third pass then raises
    // the count to 4, and its Init opens the panel.
    EXPECT_FALSE(panel_->isOpen()) << "attempt " << failure;
    levels.IncAttemptCounts(FailureKind::Race);
    levels.Init();
  }
  EXPECT_TRUE(panel_->isOpen());  // fourth attempt
  levels.IncAttemptCounts(FailureKind::Race);
  levels.Init();
  EXPECT_TRUE(panel_->isOpen());
  // The win puts the attempt back to 1, and the Init after it closes the panel that the fifth
  // attempt still had open.
  levels.IncrementLevelCount();
  levels.Init();
  EXPECT_FALSE(panel_->isOpen());
  EXPECT_EQ(LevelManager::attemptCount(runtime_), 1);
}

// LevelCount starts at 0, so a count of 2 is the third level. The other cases change one of the
// two numbers at a time, so that neither can turn the tutorial on alone. TempLvl is never set
// here: the level count matters, not the template.
TEST_F(LevelManagerTest, MagnetTutorialOnlyOnTheSecondAttemptOfTheThirdLevel) {
  RegisterLevels(1, 5);
  LevelManager& levels = Make(Sequence(5, 1));
  const std::vector<std::tuple<int, int, bool>> cases = {
      {2, 2, true}, {2, 1, false}, {2, 3, false}, {1, 2, false}, {3, 2, false}};
  for (const auto& [count, attempt, expected] : cases) {
    prefs_.SetInt("LevelCount", count);
    prefs_.SetInt("AttemptCount", attempt);
    // The same manager serves all cases, which works because Init reads the changed counters
    // afresh.
    levels.Init();
    EXPECT_EQ(LevelManager::isMagnetBoosterTutOn(runtime_), expected) << count << "/" << attempt;
  }
}

// With four templates, repeat index 2 and bonus index 3, the indexes run 1, 2, 3, 4, 2, 3. An
// ordinary template with index 3 is registered too, so the bonus path has to be chosen over it
// rather than found for want of another.
TEST_F(LevelManagerTest, BonusIndexLoadsTheBonusTemplateEveryTimeTheSequencePassesIt) {
  RegisterLevels(1, 4);
  RegisterLevel("Bonus/Level_3 Variant", true);
  LevelManager& levels = Make(Sequence(4, 2, {3}));
  std::vector<std::string> paths;
  levels.Init();
  for (int i = 0; i < 6; ++i) {
    // Recorded before the win moves the counters, so each entry describes the level being played
    // in that pass.
    paths.push_back(levels.currentTemplatePath() +
                    (LevelManager::isBonusLvl(runtime_) ? " bonus" : ""));
    levels.IncrementLevelCount();
    levels.Init();
  }
  EXPECT_THAT(paths, ElementsAre("Levels/Level_1 Variant", "Levels/Level_2 Variant",
                                 "Bonus/Level_3 Variant bonus", "Levels/Level_4 Variant",
                                 "Levels/Level_2 Variant", "Bonus/Level_3 Variant bonus"));
}

TEST_F(LevelManagerTest, InitReplacesThePreviousLevelAtTheEndOfTheFrame) {
  RegisterLevels(1, 2);
  LevelManager& levels = Make(Sequence(2, 1));
  levels.Init();
  // A handle can still be asked after its object is gone, when it turns false; a plain reference
  // would dangle after the frame below.
  engine::Handle<Level> first = levels.currentLvl;
  levels.IncrementLevelCount();
  levels.Init();
  EXPECT_TRUE(first);  // still there until the frame ends
  EXPECT_TRUE(first->isDestroying());
  Frames(1);
  EXPECT_FALSE(first);
  // Only the replacement is left under the manager, so old levels do not pile up from one start to
  // the next.
  EXPECT_EQ(levels.gameObject().childCount(), 1);
}

// One key is seeded with a bad value. The next three numbers are what the getters must give for
// all counters, which also shows that a bad key leaves the others at their defaults. Reported is a
// part of the expected log text.
struct BadStoreCase {
  const char* key;
  int stored;
  int levelCount;
  int index;
  int attempts;
  const char* reported;
};

class BadStoredCounterTest : public LevelManagerTest,
                             public testing::WithParamInterface<BadStoreCase> {};

// Only templates 1..5 of 8 exist: out-of-range counters, and an index whose template is
// missing, play as the nearest valid value; the stored value stays as it was.
TEST_P(BadStoredCounterTest, PlaysTheNearestValidValueAndKeepsTheStoredOne) {
  const BadStoreCase& c = GetParam();
  RegisterLevels(1, 5);
  prefs_.SetInt(c.key, c.stored);
  LevelManager& levels = Make(Sequence(8, 1));
  store_test::LogCapture log;
  levels.Init();
  EXPECT_EQ(LevelManager::lvlCount(runtime_), c.levelCount);
  EXPECT_EQ(LevelManager::lvlIndex(runtime_), c.index);
  EXPECT_EQ(LevelManager::attemptCount(runtime_), c.attempts);
  EXPECT_TRUE(levels.currentLvl);
  EXPECT_THAT(log.Text(), HasSubstr(c.reported));
  // The default 12345 differs from every stored value in the cases, so a deleted key would show as
  // well as an overwritten one.
  EXPECT_EQ(prefs_.GetInt(c.key, 12345), c.stored);
}

// The index passes two steps. A stored 40 is first held to the top of 1..8, giving 8; template 8
// does not exist, so the nearest existing one, 5, is played. A stored 7 is within the range and
// only takes the second step. A stored 0 becomes 1, which exists.
INSTANTIATE_TEST_SUITE_P(
    Counters, BadStoredCounterTest,
    testing::Values(
        BadStoreCase{"LevelCount", -3, 0, 1, 1, "is -3, outside 0..1000000; playing with 0"},
        BadStoreCase{"LevelCount", 2147483647, 1'000'000, 1, 1, "is 2147483647, outside"},
        BadStoreCase{"AttemptCount", 0, 0, 1, 1, "is 0, outside 1..1000000; playing with 1"},
        BadStoreCase{"AttemptCount", 2147483647, 0, 1, 1'000'000, "is 2147483647, outside"},
        BadStoreCase{"TempLvl", 0, 0, 1, 1, "is 0, outside 1..8; playing with 1"},
        BadStoreCase{"TempLvl", 2147483647, 0, 5, 1, "is 2147483647, outside 1..8"},
        BadStoreCase{"TempLvl", 40, 0, 5, 1, "'Levels/Level_8 Variant' (index 8) is missing"},
        BadStoreCase{
            "TempLvl", 7, 0, 5, 1,
            "level template 'Levels/Level_7 Variant' (index 7) is missing; playing index 5"}));

// Counting stops at the top of each counter's range instead of running past the 32-bit limit
// (which would wrap the progress back to level 1).
TEST_F(LevelManagerTest, CountersAtTheTopOfTheirRangeStayThere) {
  RegisterLevels(1, 3);
  prefs_.SetInt("LevelCount", 2147483647);
  prefs_.SetInt("AttemptCount", 2147483647);
  LevelManager& levels = Make(Sequence(3, 1));
  store_test::LogCapture log;
  levels.Init();
  EXPECT_EQ(label_->text(), "Level 1000001");
  // Already at 1,000,000, so the failure leaves the attempt where it is.
  levels.IncAttemptCounts(FailureKind::Race);
  EXPECT_EQ(LevelManager::attemptCount(runtime_), 1'000'000);
  levels.IncrementLevelCount();
  EXPECT_EQ(LevelManager::lvlCount(runtime_), 1'000'000);
  levels.Init();
  EXPECT_EQ(label_->text(), "Level 1000001");
  // Unlike a mere read, the win writes, so the out-of-range stored value is now replaced by the
  // top of the range. The attempt goes back to 1 as after every win.
  EXPECT_EQ(prefs_.GetInt("LevelCount"), 1'000'000);
  EXPECT_EQ(prefs_.GetInt("AttemptCount"), 1);
  // Reported once per key, however often the level starts.
  EXPECT_EQ(log.lines().size(), 2u) << log.Text();
}

// No template is registered, so there is no nearest one to fall back on. Init must then leave
// currentLvl empty and the path blank, and the stored index has to survive for a run in which the
// template exists.
TEST_F(LevelManagerTest, NoTemplateAtAllStartsNoLevelAndKeepsProgress) {
  prefs_.SetInt("TempLvl", 2);
  LevelManager& levels = Make(Sequence(3, 1));
  store_test::LogCapture log;
  levels.Init();
  EXPECT_FALSE(levels.currentLvl);
  EXPECT_EQ(levels.currentTemplatePath(), "");
  EXPECT_THAT(log.Text(), HasSubstr("'Levels/Level_2 Variant' (index 2) is missing and no other"));
  EXPECT_EQ(prefs_.GetInt("TempLvl", 0), 2);
}

// LevelCount is unset and counts as 0, so a step back lands on the total of 7 instead of -1. Only
// that key is written; the template index keeps its 4, so the two counters no longer match after
// this call.
TEST_F(LevelManagerTest, DecreaseCountWrapsToTheTotalAndLeavesTheIndex) {
  RegisterLevels(1, 7);
  LevelManager& levels = Make(Sequence(7, 1));
  prefs_.SetInt("TempLvl", 4);
  levels.Init();
  trace_.events.clear();
  levels.DecreaseCount();
  EXPECT_EQ(LevelManager::lvlCount(runtime_), 7);
  EXPECT_EQ(LevelManager::lvlIndex(runtime_), 4);
  EXPECT_THAT(PrefWrites(), ElementsAre("LevelCount=7"));
}

// The fourth last field apart, an asset's number after the two strings is the tally slot it counts
// in, and its last number is its value. The slot must lie below the number of entries.
TEST_F(LevelManagerTest, TallyCountsByKindAndIsResetAtInit) {
  RegisterLevels(1, 1);
  ObstacleAsset cube{"Cube", "", 0, "", 2.0f};
  ObstacleAsset ball{"Ball", "", 1, "", 5.0f};
  ObstacleAsset stray{"Stray", "", 2, "", 1.0f};
  LevelManager& levels = Make(Sequence(1, 1), {{&cube, 0}, {&ball, 0}});
  levels.Init();
  store_test::LogCapture log;
  levels.AddObstacle(&cube);
  levels.AddObstacle(&ball);
  levels.AddObstacle(&ball);
  levels.AddObstacle(&stray);  // no tally entry: reported, not counted
  EXPECT_EQ(levels.grabbedItems()[0].count, 1);
  EXPECT_EQ(levels.grabbedItems()[1].count, 2);
  EXPECT_EQ(levels.totalGrabbedCount, 3);
  // One cube at 2 and two balls at 5 make 12; the stray's value of 1 is left out along with its
  // count.
  EXPECT_FLOAT_EQ(levels.GetTotalValueOfGrabbed(), 12.0f);
  EXPECT_THAT(log.Text(), HasSubstr("kind 'Stray' has index 2, but the tally has 2 entries"));
  levels.Init();
  EXPECT_EQ(levels.grabbedItems()[1].count, 0);
  EXPECT_EQ(levels.totalGrabbedCount, 0);
}

TEST_F(LevelManagerTest, InitPutsTheHoleBackAtTheOrigin) {
  RegisterLevels(1, 1);
  LevelManager& levels = Make(Sequence(1, 1));
  hole_->transform().SetPosition({3.0f, 0.0f, -2.0f});
  levels.Init();
  EXPECT_EQ(hole_->transform().position(), glm::vec3(0.0f));
}

TEST_F(LevelManagerTest, TheLevelsLastObjectEndsTheCollectPhaseOnce) {
  RegisterLevels(1, 1);
  ObstacleAsset cube{"Cube", "", 0, "", 2.0f};
  LevelManager& levels = Make(Sequence(1, 1), {{&cube, 0}});
  // A reference, so that the later checks see the fixture's counter as it moves and not a copy of
  // its first value.
  const int& ended = collectPhaseEnds_;
  levels.Init();
  ASSERT_TRUE(levels.currentLvl);
  // Set after Init, because the total belongs to the level that Init has just spawned.
  levels.currentLvl->totalObstacles = 3;
  levels.AddObstacle(&cube);
  levels.AddObstacle(&cube);
  EXPECT_EQ(ended, 0);
  levels.AddObstacle(&cube);
  EXPECT_EQ(ended, 1);
  levels.AddObstacle(&cube);  // one more falling in afterwards ends nothing again
  EXPECT_EQ(ended, 1);
}

// No manager is involved: SetUp is called directly on a root built by hand, with the obstacles and
// the marker as its children.
TEST_F(LevelManagerTest, LevelSetUpSumsTheActiveObstaclesAndHidesTheHoleMarker) {
  ObstacleAsset cube{"Cube", "", 0, "", 2.5f};
  engine::GameObject& root = runtime_.scene().CreateObject("Level_1 Variant");
  engine::GameObject& marker = runtime_.scene().CreateObject("HoleMarker", &root);
  // The body and the force are added first because Obstacle takes references to both.
  const auto addObstacle = [&](const char* name) -> engine::GameObject& {
    engine::GameObject& body = runtime_.scene().CreateObject(name, &root);
    auto& rb = body.AddComponent<engine::Rigidbody>();
    auto& force = body.AddComponent<engine::ConstantForce>();
    body.AddComponent<Obstacle>(physics_, &cube, rb, force);
    return body;
  };
  for (int i = 0; i < 3; ++i) addObstacle("o");
  engine::GameObject& hidden = addObstacle("hidden");
  // Hidden before SetUp looks at the children. Were it counted, the sums would be 4 obstacles and
  // 10.0 instead of 3 and 3 × 2.5 = 7.5.
  hidden.SetActive(false);
  Level& level = root.AddComponent<Level>(nullptr, &marker);
  level.SetUp();
  EXPECT_FLOAT_EQ(level.totalBaseScoreInLvl, 7.5f);
  EXPECT_EQ(level.totalObstacles, 3);
  EXPECT_FALSE(marker.activeSelf());
}

}  // namespace
}  // namespace vantrel::testing_flow
