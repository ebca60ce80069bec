// The upgrade panel before play, pressed as a player presses it: purchases, what they change,
// the buttons' refresh, the reset after a win and the hint's hand.

#include <gmock/gmock.h>

#include "collect/hole_parent.h"
#include "collect/my_timer.h"
#include "data/obstacle_asset.h"
#include "flow/game_manager.h"
#include "meta_game_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace meta_test {
namespace {

using ::testing::HasSubstr;

// The position in this array is the kind number used throughout these tests: 0 time, 1 size, 2
// power. kLastLevel and the cue names in AppliesToEveryKind are indexed the same way, so a change
// of order has to be made in all of them.
const char* const kKeys[3] = {"TimeUpgrade", "SizeUpgrade", "PowerUpgrade"};
// The shipped tables' last levels: time and power have 12 levels, size 13.
const int kLastLevel[3] = {11, 12, 11};

// Helpers that take a kind number, so one test body can serve all three upgrades. They press
// through the screen but read levels and prices straight from the assets, which lets a test
// compare what the player sees with what the game holds.
class UpgradePanelTest : public MetaGameTest {
 protected:
  // Presses a kind's card (0 time, 1 size, 2 power) where it is on the screen, wherever the
  // hint has put it.
  void Press(int kind) { PressUi(*upgrades().upgradeButton(kind)); }
  // Reads the level held in memory, not the saved one. Tests compare it with Saved() to show that
  // the two agree. A kind other than 0 or 1 is taken as power.
  int Level(int kind) {
    switch (kind) {
      case 0:
        return assets().time->GetCurrentLvl();
      case 1:
        return assets().size->GetCurrentLvl();
      default:
        return assets().power->GetCurrentLvl();
    }
  }
  // The price of the next step from the current level, so it changes with each purchase: time
  // costs 30 at level 0 and 45 at level 1. Read it before pressing when the amount paid matters.
  int Price(int kind) {
    switch (kind) {
      case 0:
        return assets().time->GetPrice();
      case 1:
        return assets().size->GetPrice();
      default:
        return assets().power->GetPrice();
    }
  }
  vantrel::UpgradeButton& Button(int kind) { return *upgrades().upgradeButton(kind); }
  // Looks the notice up afresh on every call, because the object exists only while it is showing.
  // Null means no notice.
  engine::GameObject* Notice() {
    return runtime().scene().Find("UpgradeCanvas/UpgradePanel/NotEnoughMoney");
  }
  // Plays one level to its result and retries, leaving the game set up before play again. The 1.1
  // seconds let the result panel appear before it is looked up. A failed ASSERT here leaves only
  // this helper, so the calling test still runs on.
  void Settle(bool won, const char* panel) {
    game_.TapStart();
    vantrel::Managers::gameManager(runtime())->Result(won);
    game_.Seconds(1.1f);
    // No race was run, so there is no place: the rank panel leads on with its retry button.
    ASSERT_NE(game_.runtime().scene().Find(std::string("ResultCanvas/") + panel), nullptr);
    game_.TapUi("ResultCanvas/Ranking/Retry");
    game_.Frames(3);
  }
};

// The purchase rules, for every kind.
struct PurchaseCase {
  const char* name;
  int kind;
  bool atLastLevel;
  // Zero tests the boundary, where the exact price is enough; -1 is a single coin short.
  int coinsOverPrice;  // the balance is the price plus this
  bool bought;
  bool notice;
};

// Joins the panel helpers with the parameter interface, so GetParam() and Press() can be used in
// the same test body.
class PurchaseRuleTest : public UpgradePanelTest,
                         public testing::WithParamInterface<PurchaseCase> {};

// A press has three outcomes: bought, refused with the notice for lack of coins, or ignored
// without a notice at the last level. Each case checks the level, the save, the balance, the
// label, the sound and the notice together, so a purchase that updates only some of them fails.
TEST_P(PurchaseRuleTest, AppliesToEveryKind) {
  const PurchaseCase& c = GetParam();
  const int start = c.atLastLevel ? kLastLevel[c.kind] : 2;
  // Starts with no coins, so the amount added below is the whole balance. Ordinary cases start at
  // level 2, which leaves room to rise.
  StartOnLevel(3, 0, {{kKeys[c.kind], start}});
  // Has to be read before the press: after a purchase Price() gives the cost of the following
  // level, and the balance check below would subtract the wrong amount.
  const int price = Price(c.kind);
  coins().UpdateCoinAndSetText(price + c.coinsOverPrice);
  const int before = balance();
  const std::string cue[3] = {"UpgradeTime", "UpgradeSize", "UpgradePower"};
  Press(c.kind);
  game_.Seconds(0.4f);
  EXPECT_EQ(Level(c.kind), c.bought ? start + 1 : start);
  // Holds for refused presses too: memory and save must still show the same level.
  EXPECT_EQ(Saved(kKeys[c.kind]), Level(c.kind));
  EXPECT_EQ(balance(), c.bought ? before - price : before);
  EXPECT_EQ(Saved("Coin"), balance());
  EXPECT_EQ(CoinLabel(), std::to_string(balance()));
  EXPECT_EQ(Sounds(cue[c.kind]), c.bought ? 1 : 0);
  // At the last level the player has 500 coins over the price, so a notice about money would be
  // wrong there.
  EXPECT_EQ(Notice() != nullptr, c.notice);
}

// The final lambda turns each case's name into the test's suffix. GoogleTest needs these names to
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, PurchaseRuleTest,
    testing::Values(PurchaseCase{"TimeWithExactlyThePriceLeavesNothing", 0, false, 0, true, false},
                    PurchaseCase{"SizeWithExactlyThePriceLeavesNothing", 1, false, 0, true, false},
                    PurchaseCase{"PowerWithMoreThanThePrice", 2, false, 25, true, false},
                    PurchaseCase{"TimeShortOfThePriceShowsTheNotice", 0, false, -1, false, true},
                    PurchaseCase{"PowerShortOfThePriceShowsTheNotice", 2, false, -1, false, true},
                    PurchaseCase{"SizeAtItsLastLevelDoesNothing", 1, true, 500, false, false},
                    PurchaseCase{"TimeAtItsLastLevelDoesNothing", 0, true, 500, false, false}),
    [](const auto& test) { return std::string(test.param.name); });

// With 10 coins the first time level, at 30, is out of reach. The notice is checked right after
// the press, at 0.5 seconds and at 1.1 seconds, by which time it must have removed itself.
TEST_F(UpgradePanelTest, TheNoticeGrowsFadesRisesAndGoes) {
  StartOnLevel(3, 10);
  Press(0);
  engine::GameObject* notice = Notice();
  ASSERT_NE(notice, nullptr);
  EXPECT_NEAR(notice->transform().localScale().x, 1.75f, 1e-4f);
  auto* rect = notice->GetComponent<engine::RectTransform>();
  // Copied as a number before time runs, since the rect itself moves.
  const float y = rect->anchoredPosition().y;
  game_.Seconds(0.5f);
  EXPECT_LT(notice->GetComponent<engine::CanvasGroup>()->alpha(), 0.9f);
  EXPECT_GT(rect->anchoredPosition().y, y + 20.0f);
  game_.Seconds(0.6f);
  // Asks the scene again instead of using the old pointer, because the notice object is gone by
  // now.
  EXPECT_EQ(Notice(), nullptr);
  EXPECT_EQ(balance(), 10);
}

// Follows each purchase to the thing it changes. The hole is given 0.3 seconds to reach its new
// size, while the timer and the obstacle value must be right directly after the press.
TEST_F(UpgradePanelTest, ABoughtSizeGrowsTheHoleATimeLengthensTheTimerAndPowerTheValues) {
  StartOnLevel(3, 1000);
  const float startSize = game_.hole->transform().localScale().x;
  Press(1);
  game_.Seconds(0.3f);
  EXPECT_GT(game_.hole->transform().localScale().x, startSize);
  EXPECT_FLOAT_EQ(game_.hole->transform().localScale().x, assets().size->GetSizeBeforePlay());

  auto* timer = game_.Find<vantrel::MyTimer>();
  const float seconds = timer->seconds();
  Press(0);
  EXPECT_FLOAT_EQ(timer->seconds(), static_cast<float>(assets().time->GetTime()));
  EXPECT_GT(timer->seconds(), seconds);

  // Every kind's value follows the bought car power.
  const vantrel::ObstacleAsset& kind = *game_.content().collect->kinds.front();
  // Read before the power purchase. The asset's own value field is the unmultiplied base, so the
  // check below multiplies it by the new power multiplier.
  const float base = kind.GetCalculatedValue();
  Press(2);
  EXPECT_FLOAT_EQ(kind.GetCalculatedValue(), kind.value * assets().power->GetPowerMultiplier());
  EXPECT_GT(kind.GetCalculatedValue(), base);
}

// Walks one balance through 70, 40, 50 and 0 coins and checks which cards are dimmed to 0.55. A
// card stays bright when the balance equals its price, and a purchase of one kind must refresh the
// other two as well.
TEST_F(UpgradePanelTest, TheButtonsRefreshAfterEveryPurchaseAndEveryCoinChange) {
  // 70 coins: time (30) and size (40) affordable, power (50) too, all at level 0.
  StartOnLevel(3, 70);
  for (int kind = 0; kind < 3; ++kind) {
    EXPECT_EQ(Button(kind).levelShown(), "0");
    EXPECT_EQ(Button(kind).priceShown(), std::to_string(Price(kind)));
    EXPECT_FLOAT_EQ(Button(kind).alpha(), 1.0f);
  }
  Press(0);  // 40 left
  EXPECT_EQ(Button(0).levelShown(), "1");
  EXPECT_EQ(Button(0).priceShown(), "45");
  // The next time level costs 45, more than the 40 left, so the card just bought from dims.
  EXPECT_FLOAT_EQ(Button(0).alpha(), 0.55f);
  EXPECT_FLOAT_EQ(Button(1).alpha(), 1.0f);   // 40: exactly enough
  EXPECT_FLOAT_EQ(Button(2).alpha(), 0.55f);  // 50: not
  // 40 + 10 = 50 covers time at 45 and exactly covers power at 50, with no press on any card.
  coins().UpdateCoinAndSetText(10);           // a gain from anywhere
  EXPECT_FLOAT_EQ(Button(0).alpha(), 1.0f);
  EXPECT_FLOAT_EQ(Button(2).alpha(), 1.0f);
  // A negative amount takes coins away: 50 - 50 leaves 0, which affords nothing.
  coins().UpdateCoinAndSetText(-50);
  for (int kind = 0; kind < 3; ++kind) EXPECT_FLOAT_EQ(Button(kind).alpha(), 0.55f);
}

TEST_F(UpgradePanelTest, TheLastLevelShowsOnlyTheMaxTagDimmed) {
  // Level 11 is one below the last size level, so a single purchase reaches it. With 5000 coins
  // the dimming cannot come from a lack of money.
  StartOnLevel(3, 5000, {{"SizeUpgrade", 11}});
  Press(1);
  EXPECT_TRUE(Button(1).showsMaxTag());
  EXPECT_FLOAT_EQ(Button(1).alpha(), 0.55f);
  for (const char* part : {"Price", "Level"}) {
    engine::GameObject* shown = Button(1).gameObject().FindChild(part);
    // The price and level parts must still exist as children; they are switched off, not removed.
    ASSERT_NE(shown, nullptr) << part;
    EXPECT_FALSE(shown->activeSelf()) << part;
  }
}

// The same purchases go through a loss and then a win, so the second half starts from upgrades
// that are known to have survived the first.
TEST_F(UpgradePanelTest, AWinResetsTheUpgradesAndALossKeepsThem) {
  StartOnLevel(3, 1000);
  Press(0);
  Press(1);
  Press(1);
  Settle(false, "Lose Panel");  // the retry keeps what was bought
  EXPECT_EQ(Saved("TimeUpgrade"), 1);
  EXPECT_EQ(Saved("SizeUpgrade"), 2);
  EXPECT_EQ(Button(1).levelShown(), "2");
  // The hole is set up again on the retry, so its scale must come from the kept level. The next
  // check makes sure that this size really differs from the initial one.
  EXPECT_FLOAT_EQ(game_.hole->transform().localScale().x, assets().size->GetSizeBeforePlay());
  EXPECT_GT(assets().size->GetSizeBeforePlay(), assets().size->GetInitialSize());

  Settle(true, "Victory Panel");
  for (const char* key : kKeys) EXPECT_EQ(Saved(key), 0) << key;
  for (int kind = 0; kind < 3; ++kind) EXPECT_EQ(Button(kind).levelShown(), "0");
  EXPECT_FLOAT_EQ(game_.hole->transform().localScale().x, assets().size->GetInitialSize());
  int paid = 0;  // the level money of both settled levels
  for (const auto& money : game_.trace.Of("level_money")) paid += money["coins"].get<int>();
  EXPECT_EQ(paid, 2 * 115) << "nothing collected pays the base alone (risen on level 4)";
  // The purchases cost 30 for time, then 40 and 60 for size, and two levels pay 115 each: 1000 -
  // 130 + 230 = 1100. A win resets the levels but neither takes nor refunds coins.
  EXPECT_EQ(balance(), 1000 - 30 - 40 - 60 + paid);
}

// levelCount and templateIndex go into the save as LevelCount and TempLvl before the game starts;
// open is whether the panel should then be showing.
struct PanelCase {
  const char* name;
  int levelCount;
  int templateIndex;
  bool open;
};

class PanelShownTest : public UpgradePanelTest, public testing::WithParamInterface<PanelCase> {};

TEST_P(PanelShownTest, OpensBeforePlayExceptOnTheFirstAndBonusLevels) {
  const PanelCase& c = GetParam();
  // A size level of 3 is saved in every case, so a closed panel can be told apart from upgrades
  // that were not applied.
  StartWith({{"LevelCount", c.levelCount}, {"TempLvl", c.templateIndex}, {"SizeUpgrade", 3}});
  EXPECT_EQ(upgrades().isPanelOpen(), c.open);
  // The bought levels apply all the same.
  EXPECT_FLOAT_EQ(game_.hole->transform().localScale().x, assets().size->GetSizeBeforePlay());
  EXPECT_EQ(assets().size->GetCurrentLvl(), 3);
  game_.TapStart();
  EXPECT_FALSE(upgrades().isPanelOpen());
}

INSTANTIATE_TEST_SUITE_P(Levels, PanelShownTest,
                         testing::Values(PanelCase{"FirstLevel", 0, 1, false},
                                         PanelCase{"SecondLevel", 1, 2, true},
                                         PanelCase{"BonusLevel", 5, 6, false},
                                         PanelCase{"LaterLevel", 7, 8, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// A purchase changes the coins and a level, and both must be stored or neither may change. 100
// coins cover the price of 40, so the refusal can come only from the locked store.
TEST_F(UpgradePanelTest, AFailedSaveBuysNothing) {
  StartOnLevel(3, 100);
  store_test::LogCapture log;
  {
    // Another process holding the write lock: the purchase cannot be saved.
    store_test::RawDatabase other(game_.saveFolder() / engine::PreferenceStore::kFileName);
    // In SQLite, BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write.
    // The lock is held across the press and given back by the ROLLBACK.
    other.Exec("BEGIN IMMEDIATE");
    Press(1);
    other.Exec("ROLLBACK");
  }
  game_.Seconds(0.4f);
  EXPECT_EQ(balance(), 100);
  EXPECT_EQ(CoinLabel(), "100");
  EXPECT_EQ(Level(1), 0);
  EXPECT_EQ(Button(1).levelShown(), "0");
  EXPECT_EQ(Sounds("UpgradeSize"), 0);
  EXPECT_EQ(Saved("Coin"), 100);
  EXPECT_EQ(Saved("SizeUpgrade"), 0);
  EXPECT_FLOAT_EQ(game_.hole->transform().localScale().x, assets().size->GetInitialSize());
  EXPECT_THAT(log.Text(), HasSubstr("nothing was bought"));
  // Once the store can be written the same press buys.
  Press(1);
  EXPECT_EQ(Saved("SizeUpgrade"), 1);
  // 100 - 40 = 60: the price is taken once, so the failed press left no charge behind.
  EXPECT_EQ(Saved("Coin"), 60);
}

// --- The hint's hand ---------------------------------------------------------------------------

class UpgradeHintTest : public UpgradePanelTest {
 protected:
  // The card the overlay lifts, or -1 when the overlay is hidden.
  int Highlighted() {
    // The hint moves the card it points at under the overlay, so the card's parent tells which one
    // is lifted. A hidden overlay counts as -1 even if a card is still under it.
    engine::GameObject* overlay = runtime().scene().Find("UpgradeCanvas/HintOverlay");
    if (!overlay || !overlay->activeInHierarchy()) return -1;
    for (int kind = 0; kind < 3; ++kind) {
      if (Button(kind).transform().parent() == &overlay->transform()) return kind;
    }
    return -2;  // shown over nothing
  }
  int SortOrder() {
    return runtime().scene().Find("UpgradeCanvas")->GetComponent<engine::Canvas>()->sortingOrder();
  }
  // The layout is brought up to date first, since a card may just have changed parent. The
  // midpoint of two opposite corners is the card's centre on the screen.
  glm::vec2 OnScreen(int kind) {
    game_.frontEnd().ui().Layout();
    const auto corners = Button(kind).GetComponent<engine::RectTransform>()->screenCorners();
    return (corners[0] + corners[2]) * 0.5f;
  }
};

// Levels are written here as time, size, power. From 0,0,0 the hand points at time; buying what it
// points at gives 1,0,0 (size), 1,1,0 (power), 1,1,1 (time) and 2,1,1 (size). Ties go to the
// earlier kind.
TEST_F(UpgradeHintTest, PointsAtTheLowestAffordableLevelInTheOrderTimeSizePower) {
  StartOnLevel(1, 1000);
  // Measured before the hint's delay has passed, while the card is still in its row.
  const glm::vec2 timeAt = OnScreen(0);
  game_.Seconds(0.15f);  // the hint waits 0.1 s
  const auto& hints = game_.content().meta->look.upgradeHint;
  EXPECT_EQ(SortOrder(), hints.newSortOrder);
  EXPECT_EQ(Highlighted(), 0);
  EXPECT_NEAR(glm::distance(OnScreen(0), timeAt), 0.0f, 0.5f) << "lifted in place";
  // The hand sits by the button, by the offset in canvas units.
  engine::GameObject* hand = runtime().scene().Find("UpgradeCanvas/HintOverlay/Hand");
  ASSERT_NE(hand, nullptr);
  engine::Transform& overlay = runtime().scene().Find("UpgradeCanvas/HintOverlay")->transform();
  // Both points are brought into the overlay's own space first, so the difference is in canvas
  // units whatever the screen scale.
  const glm::vec3 offset = overlay.InverseTransformPoint(hand->transform().position()) -
                           overlay.InverseTransformPoint(Button(0).transform().position());
  EXPECT_NEAR(glm::distance(offset, hints.handOffset), 0.0f, 0.5f);

  std::vector<int> pointedAt;
  for (int purchase = 0; purchase < 4; ++purchase) {
    Press(Highlighted());
    game_.Seconds(0.15f);
    pointedAt.push_back(Highlighted());
  }
  EXPECT_THAT(pointedAt, testing::ElementsAre(1, 2, 0, 1));
  EXPECT_EQ(Level(0), 2);
  // Every button stays where it was on the screen.
  EXPECT_NEAR(glm::distance(OnScreen(0), timeAt), 0.0f, 0.5f);
}

// 30 coins buy exactly one time level and leave nothing, so the hint has to undo all it did: hide
// the overlay, restore the sort order and return the card.
TEST_F(UpgradeHintTest, LeavesWhenNothingIsAffordableAndPutsTheButtonBack) {
  StartOnLevel(2, 30);
  game_.Seconds(0.15f);
  ASSERT_EQ(Highlighted(), 0);
  Press(0);  // 0 left
  game_.Seconds(0.15f);
  EXPECT_EQ(Highlighted(), -1);
  EXPECT_EQ(SortOrder(), game_.content().meta->look.upgradeHint.oldSortOrder);
  EXPECT_EQ(Button(0).transform().parent(),
            &runtime().scene().Find("UpgradeCanvas/UpgradePanel/Buttons")->transform());
  // The right parent is not enough: the card must also be first in the row again, or the order of
  // the cards would change.
  EXPECT_EQ(Button(0).gameObject().GetSiblingIndex(), 0);
}

// A player who starts the level while the hand still points at a card finds every card in its
// place on the next set-up (the lifted card was saved under the hidden overlay and vanished).
TEST_F(UpgradeHintTest, ACardLeftLiftedWhenPlayStartsIsBackOnTheNextSetUp) {
  StartOnLevel(1, 1000);
  game_.Seconds(0.15f);
  ASSERT_EQ(Highlighted(), 0);
  game_.TapStart();
  game_.Frames(3);
  runtime().scene().FindObjectOfType<vantrel::Managers>()->Initialize();  // a retry
  game_.Frames(3);
  const engine::Transform& row =
      runtime().scene().Find("UpgradeCanvas/UpgradePanel/Buttons")->transform();
  for (int kind = 0; kind < 3; ++kind) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(Button(kind).transform().parent(), &row);
    // The place in the row equals the kind number, so this checks the order time, size, power.
    EXPECT_EQ(Button(kind).gameObject().GetSiblingIndex(), kind);
    EXPECT_TRUE(Button(kind).gameObject().activeInHierarchy());
  }
}

// Each case breaks one condition for the hint and leaves the others met. For example, 29 coins are
// one short of the cheapest first level, while the other cases have 1000.
struct NoHintCase {
  const char* name;
  int levelCount;
  int attempt;
  int coins;
};

class NoHintTest : public UpgradeHintTest, public testing::WithParamInterface<NoHintCase> {};

TEST_P(NoHintTest, ShowsNoHand) {
  const NoHintCase& c = GetParam();
  StartOnLevel(c.levelCount, c.coins, {{"AttemptCount", c.attempt}});
  // Longer than the hint's 0.1 second delay, so a hint that was merely late would still be caught.
  game_.Seconds(0.2f);
  EXPECT_EQ(Highlighted(), -1);
  EXPECT_EQ(SortOrder(), game_.content().meta->look.upgradeHint.oldSortOrder);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoHintTest,
                         testing::Values(NoHintCase{"SecondAttempt", 1, 2, 1000},
                                         NoHintCase{"NothingAffordable", 1, 1, 29},
                                         NoHintCase{"ThirdLevelNumber", 3, 1, 1000}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace meta_test
