// What each failed attempt at a level failed at, kept beside the attempt count, and the help the
// too-difficult offer gives for it.

#include "flow/attempt_failures.h"

#include <gmock/gmock.h>

#include "flow_fixture.h"
#include "platform/ui/text.h"

using testing::ElementsAre;

namespace vantrel::testing_flow {
namespace {

// Short names for the two kinds, used by the tests below wherever a failure is recorded.
constexpr FailureKind kRace = FailureKind::Race;
constexpr FailureKind kCollect = FailureKind::Collect;

// The help is compared for a readable record only; a row marked unreadable still has to name one,
// but the test returns before looking at it.
struct RecordCase {
  const char* stored;
  bool readable;
  TooDifficultHelp help;
};

class StoredRecordTest : public testing::TestWithParam<RecordCase> {};

TEST_P(StoredRecordTest, ReadsBackAndChoosesTheHelp) {
  const RecordCase& c = GetParam();
  const std::optional<AttemptFailures> record = AttemptFailures::Parse(c.stored);
  // Fatal on a mismatch, so past the next line the record holds a value and can be dereferenced.
  ASSERT_EQ(record.has_value(), c.readable) << c.stored;
  if (!record) return;
  // Formatting must give back the very text that was parsed, so a load followed by a save leaves
  // the stored value as it was.
  EXPECT_EQ(record->Format(), c.stored);
  EXPECT_EQ(record->FittingHelp(), c.help) << c.stored;
}

// The majority decides: "race,collect,race" is two to one for the head start, while "collect,race"
// is a tie. Parsing is strict: four kinds are one over the limit even when each is valid, and a
// trailing comma, a capital, another separator or a number makes the whole record unreadable.
INSTANTIATE_TEST_SUITE_P(
    Records, StoredRecordTest,
    testing::Values(
        // Nothing recorded (a save from before the record): the boosters, as before.
        RecordCase{"", true, TooDifficultHelp::Boosters},
        RecordCase{"race", true, TooDifficultHelp::HeadStart},
        RecordCase{"collect", true, TooDifficultHelp::Boosters},
        // Even: the boosters.
        RecordCase{"collect,race", true, TooDifficultHelp::Boosters},
        RecordCase{"race,collect,race", true, TooDifficultHelp::HeadStart},
        RecordCase{"collect,race,collect", true, TooDifficultHelp::Boosters},
        RecordCase{"race,race,race", true, TooDifficultHelp::HeadStart},
        RecordCase{"race,race,race,race", false, TooDifficultHelp::Boosters},
        RecordCase{"race,", false, TooDifficultHelp::Boosters},
        RecordCase{"Race", false, TooDifficultHelp::Boosters},
        RecordCase{"race;collect", false, TooDifficultHelp::Boosters},
        RecordCase{"3", false, TooDifficultHelp::Boosters}));

TEST(AttemptFailuresTest, KeepsTheLastThreeNewestLast) {
  AttemptFailures record;
  // With returns the new record, so the result has to be assigned back. After three calls the
  // record is collect, collect, race; the fourth drops the oldest collect and leaves collect,
  // race, race.
  for (FailureKind kind : {kCollect, kCollect, kRace, kRace}) record = record.With(kind);
  EXPECT_THAT(record.kinds, ElementsAre(kCollect, kRace, kRace));
  EXPECT_EQ(record.Format(), "collect,race,race");
}

// Each store is one run of the game on the same save folder.
TEST(AttemptFailuresTest, TheRecordOutlivesARestart) {
  store_test::TempDir dir;
  // One flag goes through every read and write of all three runs and must still be false at the
  // end, since each record met on the way parses.
  bool reported = false;
  {
    // The inner scope destroys this store before the next one opens the folder, so what the next
    // run reads has come from the saved file.
    engine::PreferenceStore run;
    ASSERT_TRUE(run.Open(dir.path()));
    RecordAttemptFailure(run, kRace, reported);
    RecordAttemptFailure(run, kCollect, reported);
  }
  {
    engine::PreferenceStore run;
    ASSERT_TRUE(run.Open(dir.path()));
    EXPECT_THAT(ReadAttemptFailures(run, reported).kinds, ElementsAre(kRace, kCollect));
    RecordAttemptFailure(run, kRace, reported);
  }
  engine::PreferenceStore run;
  ASSERT_TRUE(run.Open(dir.path()));
  // By now the record is race, collect, race, two to one for the head start.
  EXPECT_EQ(ReadAttemptFailures(run, reported).FittingHelp(), TooDifficultHelp::HeadStart);
  EXPECT_FALSE(reported);
}

class OfferTest : public FlowFixture {
 protected:
  // LevelSetup fills tooDifficultPanel_ and offerHeading_, which are null until then, so a test
  // calls Make before it uses either. Two templates are registered because a win moves on to level
  // 2.
  LevelManager& Make() {
    RegisterLevel(LevelManager::TemplatePath(1, false));
    RegisterLevel(LevelManager::TemplatePath(2, false));
    LevelSequence sequence;
    sequence.totalLevels = 2;
    sequence.repeatLvlCount = 1;
    return runtime_.scene()
        .CreateObject("LevelManager")
        .AddComponent<LevelManager>(LevelSetup(sequence));
  }
  // Looks in the save folder instead of asking prefs_, so it shows what was really written;
  // nullopt means the key is not there.
  std::optional<std::string> Saved(const std::string& key) const {
    return store_test::SavedValue(dir_.path(), key);
  }
};

TEST_F(OfferTest, LossesRecordWhatTheyFailedAtAndAWinForgetsIt) {
  LevelManager& levels = Make();
  levels.Init();
  // The count starts at 1 for the attempt under way, so these three losses bring it to 4.
  levels.IncAttemptCounts(kRace);
  levels.IncAttemptCounts(kCollect);
  levels.IncAttemptCounts(kRace);
  EXPECT_EQ(Saved("AttemptFailures"), "race,collect,race");
  EXPECT_EQ(Saved("AttemptCount"), "4");
  // Setting the level up again on its fourth attempt is what opens the offer; two races against
  // one collect choose the head start.
  levels.Init();
  ASSERT_TRUE(tooDifficultPanel_->isOpen());
  EXPECT_EQ(tooDifficultPanel_->help(), TooDifficultHelp::HeadStart);
  EXPECT_EQ(offerHeading_->text(), "HEAD START");
  // Winning removes the record's key altogether, and the count goes back to 1.
  levels.IncrementLevelCount();
  EXPECT_EQ(Saved("AttemptFailures"), std::nullopt);
  EXPECT_EQ(Saved("AttemptCount"), "1");
  // The next level's failures start a new record.
  levels.Init();
  levels.IncAttemptCounts(kCollect);
  EXPECT_EQ(Saved("AttemptFailures"), "collect");
}

// A claimed head start is for the one race that asks first; an offer opened or closed for a new
// level drops one that no race took.
TEST_F(OfferTest, AHeadStartIsTakenByOneRaceOnly) {
  LevelManager& levels = Make();
  levels.Init();
  TooDifficultPanel& panel = *tooDifficultPanel_;
  panel.OpenPanel(TooDifficultHelp::HeadStart);
  EXPECT_FALSE(panel.TakeHeadStart()) << "not claimed yet";
  panel.OnClickClaimButton();
  EXPECT_FALSE(panel.isOpen());
  EXPECT_EQ(Events("analytics").size(), 1u);
  // Taking uses the claim up: the first call gets true and the second false.
  EXPECT_TRUE(panel.TakeHeadStart());
  EXPECT_FALSE(panel.TakeHeadStart());
  panel.OpenPanel(TooDifficultHelp::HeadStart);
  panel.OnClickClaimButton();
  // The first claim has closed the panel, so this one sends no event and the total stays at two.
  panel.OnClickClaimButton();  // one claim per offer
  EXPECT_EQ(Events("analytics").size(), 2u);
  panel.OpenPanel(TooDifficultHelp::HeadStart);
  EXPECT_FALSE(panel.TakeHeadStart()) << "claimed for the level before";
  panel.OnClickClaimButton();
  // The claim has already closed the panel, yet closing it again must still drop the head start
  // nobody took.
  panel.ClosePanel();
  EXPECT_FALSE(panel.TakeHeadStart()) << "claimed for the level before";
  // The boosters' claim gives no head start.
  panel.OpenPanel(TooDifficultHelp::Boosters);
  panel.OnClickClaimButton();
  EXPECT_FALSE(panel.TakeHeadStart());
}

struct OfferCase {
  const char* name;
  std::optional<std::string> stored;  // nullopt: a save from before the record
  TooDifficultHelp help;
  const char* heading;
  bool warned;
  const char* afterARaceLost;  // the record once one more race is lost
};

// OfferTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second testing::Test base.
class OfferByRecordTest : public OfferTest, public testing::WithParamInterface<OfferCase> {};

TEST_P(OfferByRecordTest, TheFourthAttemptOffersTheHelpTheRecordAsksFor) {
  const OfferCase& c = GetParam();
  // Both values are stored before Init, which reads them to decide on the offer. The count of 4
  // opens it and the record chooses the help.
  prefs_.SetInt("AttemptCount", 4);
  if (c.stored) prefs_.SetString("AttemptFailures", *c.stored);
  LevelManager& levels = Make();
  // Has to exist before Init, because the warning about an unreadable record is logged there.
  store_test::LogCapture log;
  levels.Init();
  ASSERT_TRUE(tooDifficultPanel_->isOpen());
  EXPECT_EQ(tooDifficultPanel_->help(), c.help);
  EXPECT_EQ(offerHeading_->text(), c.heading);
  EXPECT_EQ(log.Text().find("AttemptFailures") != std::string::npos, c.warned) << log.Text();
  // A stored record that cannot be read stays until the next loss replaces it.
  EXPECT_EQ(Saved("AttemptFailures"), c.stored);
  levels.IncAttemptCounts(kRace);
  EXPECT_EQ(Saved("AttemptFailures"), c.afterARaceLost);
}

// The loss adds a race at the end: "collect,collect" grows to three, "collect,race,race" loses its
// oldest, and the unreadable one gives way to "race" alone. The lambda names each test after its
// row, so a name may hold letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Records, OfferByRecordTest,
    testing::Values(OfferCase{"OldSave", std::nullopt, TooDifficultHelp::Boosters, "FREE BOOSTERS",
                              false, "race"},
                    OfferCase{"LostRaces", "race,race,race", TooDifficultHelp::HeadStart,
                              "HEAD START", false, "race,race,race"},
                    OfferCase{"ShortCollects", "collect,collect", TooDifficultHelp::Boosters,
                              "FREE BOOSTERS", false, "collect,collect,race"},
                    OfferCase{"ShortCollectsThenRaces", "collect,race,race",
                              TooDifficultHelp::HeadStart, "HEAD START", false, "race,race,race"},
                    OfferCase{"Unreadable", "race,race,race,race", TooDifficultHelp::Boosters,
                              "FREE BOOSTERS", true, "race"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace vantrel::testing_flow
