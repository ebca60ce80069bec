// The fire panel and its button: which shots a press fires from the fire list, in what order,
// how they are spaced, and when the bullets-over channel is raised.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/channels/channel_assets.h"
#include "data/obstacle_asset.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "race/assemble_button.h"
#include "race/assemble_manager.h"

namespace {

using vantrel::AssembleButton;
using vantrel::GrabbedItem;

// A fixed step keeps frame counts and seconds interchangeable: 120 frames are two seconds of game
// time.
constexpr float kPanelFrame = 1.0f / 60.0f;
// At 60 frames a second this is six frames, the spacing the delay test measures.
constexpr float kFireDelay = 0.1f;

// The frame number lets tests compare when shots and the bullets-over raise happen without reading
// a clock.
struct Shot {
  std::string kind;
  int count = 0;
  std::int64_t frame = 0;
};

// A fire panel on its own: the two channels it raises recorded with the frame of each raise.
class FirePanel {
 public:
  // The recorders are attached before the button and manager exist, so a raise made while those
  // are built or initialised is logged too. One frame runs before Init, and the panel is left
  // hidden until a test calls Open.
  explicit FirePanel(int maxElementsToFire) {
    // The cast is unchecked, so the type name given to Create and the class in the cast have to
    // agree.
    fireChannel_ = static_cast<vantrel::ObstacleAssetAndIntChannelAsset*>(
        channels_.Create("Obstacle_SOandIntChannel_SO", "FireObstacles"));
    overChannel_ = static_cast<vantrel::VoidEventChannelAsset*>(
        channels_.Create("VoidEventChannel_SO", "Over"));
    fireChannel_->onEventRaise->AddPersistent([this](vantrel::ObstacleAsset* kind, int count) {
      shots.push_back({kind->name, count, runtime.time().frameCount});
    });
    overChannel_->onEventRaise->AddPersistent(
        [this] { bulletsOver.push_back(runtime.time().frameCount); });
    // The kinds are in place before List hands out pointers to them. Adding one later could
    // reallocate the vector and leave those pointers dangling.
    for (const char* name : {"Crate", "Ball", "Can"}) {
      kinds_.emplace_back();
      kinds_.back().name = name;
    }
    engine::GameObject& panel = runtime.scene().CreateObject("FirePanel");
    engine::GameObject& button = runtime.scene().CreateObject("FireButton", &panel);
    group = &button.AddComponent<engine::CanvasGroup>();
    counter = &runtime.scene().CreateObject("Counter", &panel).AddComponent<engine::Text>();
    // Setup is filled by position; the delay comes before the count of single shots, and both are
    // plain numbers.
    fire = &button.AddComponent<AssembleButton>(AssembleButton::Setup{
        *fireChannel_, *overChannel_, *group, *counter, kFireDelay, maxElementsToFire});
    manager = &panel.AddComponent<vantrel::AssembleManager>(*fire);
    runtime.Frame(kPanelFrame);
    manager->Init();
  }

  // The fire list: one entry per kind, in kind order.
  std::vector<GrabbedItem> List(const std::vector<int>& counts) {
    std::vector<GrabbedItem> list;
    // The index picks the kind without a range check, so counts may hold at most three numbers. A
    // zero stays in the list as an entry of its own: {2, 0, 1} gives two Crates, no Balls and one
    // Can. The entries point into this panel and must not outlive it.
    for (std::size_t i = 0; i < counts.size(); ++i) list.push_back({&kinds_[i], counts[i]});
    return list;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.Frame(kPanelFrame);
  }

  engine::Runtime runtime{1};
  std::vector<Shot> shots;
  // One frame number per raise, so the size tells how often the channel was raised.
  std::vector<std::int64_t> bulletsOver;
  engine::CanvasGroup* group = nullptr;
  engine::Text* counter = nullptr;
  AssembleButton* fire = nullptr;
  vantrel::AssembleManager* manager = nullptr;

 private:
  vantrel::ChannelAssets channels_;
  vantrel::ObstacleAssetAndIntChannelAsset* fireChannel_ = nullptr;
  vantrel::VoidEventChannelAsset* overChannel_ = nullptr;
  std::vector<vantrel::ObstacleAsset> kinds_;
};

// A case gives the cap on single shots per entry, the counts in kind order and the shots expected
// from them.
struct FireCase {
  const char* name;
  int maxElementsToFire;
  std::vector<int> counts;
  std::vector<std::pair<std::string, int>> shots;  // kind and count, in order
};

// The cap applies to each entry anew. With a cap of 3, five Crates go out as 1, 1, 1 and then the
// remaining 2, while three Balls go out as three singles with no shot of zero after them.
TEST(FirePanelTest, APressFiresEachEntryAsSingleShotsThenTheRestInOne) {
  const std::vector<FireCase> cases = {
      {"five with three singles",
       3,
       {5, 3},
       {{"Crate", 1},
        {"Crate", 1},
        {"Crate", 1},
        {"Crate", 2},
        {"Ball", 1},
        {"Ball", 1},
        {"Ball", 1}}},
      {"exactly the singles, no remainder", 3, {3}, {{"Crate", 1}, {"Crate", 1}, {"Crate", 1}}},
      {"no singles: each entry in one shot", 0, {4, 2}, {{"Crate", 4}, {"Ball", 2}}},
      {"an empty entry fires nothing", 2, {2, 0, 1}, {{"Crate", 1}, {"Crate", 1}, {"Can", 1}}},
  };
  for (const FireCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh panel per case is needed because the press hides the button for the level and the
    // recorded shots pile up.
    FirePanel panel(c.maxElementsToFire);
    panel.manager->Open(panel.List(c.counts));
    EXPECT_TRUE(panel.manager->gameObject().activeSelf());
    EXPECT_TRUE(panel.fire->isPressable());
    EXPECT_TRUE(panel.shots.empty());

    panel.fire->NewButtonPress();
    EXPECT_FALSE(panel.fire->isPressable()) << "the press hides the button for the level";
    // Two seconds is ample: the longest case has seven shots about a tenth of a second apart.
    panel.Frames(120);
    // Frames are dropped here so that the comparison covers kind, count and order; spacing has its
    // own test.
    std::vector<std::pair<std::string, int>> fired;
    for (const Shot& s : panel.shots) fired.emplace_back(s.kind, s.count);
    EXPECT_EQ(fired, c.shots);
    // Nothing is left, and the hand-over is told once, in the step of the last shot.
    EXPECT_EQ(panel.fire->RemainingCount(), 0);
    // An assertion, not an expectation, because front() below needs an element.
    ASSERT_EQ(panel.bulletsOver.size(), 1u);
    EXPECT_EQ(panel.bulletsOver.front(), panel.shots.back().frame);
    EXPECT_FALSE(panel.fire->canFire());
  }
}

TEST(FirePanelTest, ShotsAreOneDelayApartAndAnEmptyEntryCostsOneMore) {
  // With a cap of 2 both Crates are singles, so the first two shots lie within one entry and their
  // gap is the plain delay.
  FirePanel panel(2);
  panel.manager->Open(panel.List({2, 0, 1}));
  panel.fire->NewButtonPress();
  panel.Frames(120);
  ASSERT_EQ(panel.shots.size(), 3u);
  const std::int64_t step = panel.shots[1].frame - panel.shots[0].frame;
  // 0.1 s times 60 is 6 frames; one frame of slack covers a wait that ends just before or after a
  // frame boundary.
  EXPECT_NEAR(static_cast<double>(step), kFireDelay * 60.0, 1.0);
  // Crate's entry ends, one wait; the empty Ball entry is passed, one more wait; then Can.
  EXPECT_NEAR(static_cast<double>(panel.shots[2].frame - panel.shots[1].frame),
              2.0 * static_cast<double>(step), 1.0);
}

// The counter adds up the items left over the whole list, not the entries: {2, 1} starts at x3.
TEST(FirePanelTest, TheCounterShowsWhatIsLeftToFireAndHidesWhenNothingIs) {
  FirePanel panel(1);
  panel.manager->Open(panel.List({2, 1}));
  EXPECT_EQ(panel.counter->text(), "x3");
  EXPECT_TRUE(panel.counter->gameObject().activeSelf());
  panel.fire->NewButtonPress();
  // Three frames are fewer than the six of one delay, so just the first shot has gone out.
  panel.Frames(3);
  ASSERT_EQ(panel.shots.size(), 1u);
  EXPECT_EQ(panel.counter->text(), "x2") << "counted down with the shot";
  panel.Frames(120);
  EXPECT_EQ(panel.counter->text(), "x0");
  EXPECT_FALSE(panel.counter->gameObject().activeSelf());
}

// The list still has three entries here; it is their sum of zero that counts as nothing collected.
TEST(FirePanelTest, NothingCollectedHandsOverAtOnceWithTheButtonHidden) {
  FirePanel panel(3);
  panel.manager->Open(panel.List({0, 0, 0}));
  EXPECT_EQ(panel.bulletsOver.size(), 1u) << "raised inside Open";
  EXPECT_FALSE(panel.fire->isPressable());
  EXPECT_FALSE(panel.group->interactable);
  // No frame has run since Open, so the button has to be invisible at once instead of fading out.
  EXPECT_EQ(panel.group->alpha(), 0.0f);
  panel.Frames(30);
  EXPECT_TRUE(panel.shots.empty());
  EXPECT_EQ(panel.bulletsOver.size(), 1u);
}

TEST(FirePanelTest, EachLevelStartsWithThePanelHiddenAndTheListEmpty) {
  FirePanel panel(1);
  panel.manager->Open(panel.List({3}));
  panel.fire->NewButtonPress();
  // Four frames stay below one delay: the single Crate is out and the shot for the other two is
  // still pending when Init cuts in.
  panel.Frames(4);  // part-way through the list
  panel.manager->Init();
  EXPECT_FALSE(panel.manager->gameObject().activeSelf());
  EXPECT_TRUE(panel.fire->grabbedItems().empty());
  // Shots from the first level stay in the record, so this count marks where the second level's
  // begin.
  const std::size_t firedBefore = panel.shots.size();
  panel.Frames(60);
  EXPECT_EQ(panel.shots.size(), firedBefore) << "hiding the panel stops the routine";
  // The next level fires its own list from the first entry.
  panel.manager->Open(panel.List({1, 1}));
  panel.fire->NewButtonPress();
  panel.Frames(60);
  ASSERT_GE(panel.shots.size(), firedBefore + 2);
  EXPECT_EQ(panel.shots[firedBefore].kind, "Crate");
  EXPECT_EQ(panel.shots[firedBefore + 1].kind, "Ball");
}

}  // namespace
