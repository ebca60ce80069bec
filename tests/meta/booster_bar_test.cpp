// The booster bar of the collect phase, pressed as a player presses it: when it shows, what a
// press takes and does, and the magnet hint.

#include <gmock/gmock.h>

#include "collect/hole_parent.h"
#include "collect/magnet.h"
#include "collect/my_timer.h"
#include "meta_game_fixture.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace meta_test {
namespace {

using ::testing::HasSubstr;

// The bar's order: time, magnet, speed.
constexpr int kTime = 0;
// Also the magnet's sibling index within the bar, which the hint test uses to check that the
// button returns to its old place.
constexpr int kMagnet = 1;

// Helpers that look up the bar's parts by booster index at the moment of the call, so a test sees
// the current state after a restart too.
class BoosterBarTest : public MetaGameTest {
 protected:
  vantrel::BoosterElement& Element(int index) { return *boosters().elements()[index]; }
  vantrel::BoosterInfoAsset& Info(int index) { return Element(index).info(); }
  void Press(int index) { PressUi(Element(index)); }
  float Alpha(int index) { return Element(index).GetComponent<engine::CanvasGroup>()->alpha(); }
  // Gives the shown count, or "hidden" when the badge is off, so one comparison covers both the
  // visibility and the text.
  std::string Badge(int index) {
    engine::GameObject* badge = Element(index).gameObject().FindChild("Badge");
    if (!badge->activeSelf()) return "hidden";
    return badge->FindChild("Count")->GetComponent<engine::Text>()->text();
  }
  // Null while no notice is on screen; the tests use that to tell whether one was shown or has
  // gone.
  engine::GameObject* Notice() { return runtime().scene().Find("BoosterCanvas/NotEnoughMoney"); }
  // Counts the analytics events of this booster's use. A use from stock, a bought one and a free
  // one all count the same.
  int Used(int index) { return Analytics("Booster_" + Info(index).name() + "_used"); }
};

// LevelCount is the saved count that starts at 0, and templateIndex is the template stored beside
// it. The bonus case has a count well above 2, so only the bonus level itself can keep the bar
// hidden.
struct BarCase {
  const char* name;
  int levelCount;
  int templateIndex;
  bool shown;
};

class BarShownTest : public BoosterBarTest, public testing::WithParamInterface<BarCase> {};

TEST_P(BarShownTest, ShowsWhenPlayStartsFromLevelNumberTwoOnButNotOnBonusLevels) {
  const BarCase& c = GetParam();
  StartWith({{"LevelCount", c.levelCount}, {"TempLvl", c.templateIndex}});
  EXPECT_FALSE(boosters().isBarShown()) << "hidden before play";
  game_.TapStart();
  game_.Frames(1);
  EXPECT_EQ(boosters().isBarShown(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Levels, BarShownTest,
                         testing::Values(BarCase{"LevelNumberZero", 0, 1, false},
                                         BarCase{"LevelNumberOne", 1, 2, false},
                                         BarCase{"LevelNumberTwo", 2, 3, true},
                                         BarCase{"BonusLevel", 5, 6, false},
                                         BarCase{"LaterLevel", 9, 10, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// What one press does with a stock, a balance and the magnet hint.
struct PressCase {
  const char* name;
  int attempt;  // 2 on level number 2: the magnet hint is on
  int stock;
  int coinsOverPrice;  // the balance is the price plus this
  bool used;
  int stockAfter;
  bool paid;
};

class BoosterPressTest : public BoosterBarTest, public testing::WithParamInterface<PressCase> {};

TEST_P(BoosterPressTest, UsesTheStockOrBuysOneUseOrShowsTheNotice) {
  const PressCase& c = GetParam();
  const int price = game_.content().meta->boosterRecords[kTime].price;
  // A case with -1000 means an empty purse for any price up to 1000, as the balance is not allowed
  // to start below 0.
  const int coinsAtStart = std::max(0, price + c.coinsOverPrice);
  StartOnLevel(
      2, coinsAtStart,
      {{"AttemptCount", c.attempt}, {game_.content().meta->boosterRecords[kTime].name, c.stock}});
  game_.TapStart();
  game_.Frames(1);
  auto* timer = game_.Find<vantrel::MyTimer>();
  const float seconds = timer->seconds();
  Press(kTime);
  // Long enough for the coin label to reach the new balance, yet short enough that a notice, which
  // is gone after 1.1 s, can still be found below.
  game_.Seconds(0.8f);
  EXPECT_EQ(Used(kTime), c.used ? 1 : 0);
  // Compared with the value before the press rather than an exact sum, because play goes on for
  // 0.8 s in between.
  EXPECT_EQ(timer->seconds() > seconds, c.used) << "the booster's channel reaches the timer";
  EXPECT_EQ(Info(kTime).count, c.stockAfter);
  EXPECT_EQ(Saved(Info(kTime).name(), 0), c.stockAfter);
  EXPECT_EQ(Badge(kTime), c.stockAfter == 0 ? "hidden" : std::to_string(c.stockAfter));
  EXPECT_EQ(balance(), c.paid ? coinsAtStart - price : coinsAtStart);
  EXPECT_EQ(Saved("Coin"), balance());
  EXPECT_EQ(CoinLabel(), std::to_string(balance()));
  EXPECT_EQ(Notice() != nullptr, !c.used);
  // A used button is dimmed and locked. After a refused press it stays as it was, so the player
  // can try again.
  EXPECT_FLOAT_EQ(Alpha(kTime), c.used ? 0.7f : 1.0f);
  EXPECT_EQ(Element(kTime).isInteractable(), !c.used);
}

// With a price P, the second case starts with P coins and ends with 0, while the third starts with
// P - 1 and is refused. The last has the same P - 1 coins and no stock but succeeds, because the
// second attempt on level count 2 turns the hint on, and then even the time booster costs nothing.
// A stock is used before coins are: the first case pays nothing.
INSTANTIATE_TEST_SUITE_P(
    Presses, BoosterPressTest,
    testing::Values(PressCase{"StockOfTwoUsesOne", 1, 2, -1000, true, 1, false},
                    PressCase{"NoStockAndExactlyThePriceBuysOne", 1, 0, 0, true, 0, true},
                    PressCase{"NoStockAndTooLittleShowsTheNotice", 1, 0, -1, false, 0, false},
                    PressCase{"TheMagnetHintMakesItFree", 2, 0, -1, true, 0, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(BoosterBarTest, TheNoticeFadesAndRisesOverTheBarAndTheButtonStaysPressable) {
  // Level count 3 keeps the magnet hint off; with it on, the press would be free and no notice
  // would appear.
  StartOnLevel(3, 0);
  game_.TapStart();
  game_.Frames(1);
  Press(kTime);
  engine::GameObject* notice = Notice();
  ASSERT_NE(notice, nullptr);
  EXPECT_NEAR(notice->transform().localScale().x, 1.0f, 1e-4f) << "this notice keeps its scale";
  const float y = notice->GetComponent<engine::RectTransform>()->anchoredPosition().y;
  game_.Seconds(0.5f);
  EXPECT_GT(notice->GetComponent<engine::RectTransform>()->anchoredPosition().y, y + 20.0f);
  game_.Seconds(0.6f);
  EXPECT_EQ(Notice(), nullptr);
  // The same button is pressed again once there are coins. This shows that the refused press did
  // not spend the booster's one use in this level.
  coins().UpdateCoinAndSetText(500);
  Press(kTime);
  EXPECT_EQ(Used(kTime), 1);
}

TEST_F(BoosterBarTest, EachBoosterIsUsedOncePerLevelAndIsBackAtTheNext) {
  StartOnLevel(3, 0, {{"Timer", 5}});
  game_.TapStart();
  game_.Frames(1);
  Press(kTime);
  // Ignored, as the booster has been used in this level: the stock goes from 5 to 4, not to 3.
  // Only the press after the retry takes the next one.
  Press(kTime);
  EXPECT_EQ(Used(kTime), 1);
  EXPECT_EQ(Info(kTime).count, 4);
  runtime().scene().FindObjectOfType<vantrel::Managers>()->Initialize();  // a retry
  game_.Frames(2);
  game_.TapStart();
  game_.Frames(1);
  EXPECT_TRUE(Element(kTime).isInteractable());
  EXPECT_FLOAT_EQ(Alpha(kTime), 1.0f);
  Press(kTime);
  EXPECT_EQ(Used(kTime), 2);
  EXPECT_EQ(Saved("Timer"), 3);
}

TEST_F(BoosterBarTest, ANegativeStockCountsAsNoneIsReportedAndStaysUntilTheStockChanges) {
  // Has to exist before the game starts, since the bad stock is reported while it is being loaded.
  store_test::LogCapture log;
  StartOnLevel(3, 0, {{"Magnet", -3}});
  game_.TapStart();
  game_.Frames(1);
  EXPECT_EQ(Info(kMagnet).count, 0);
  EXPECT_EQ(Badge(kMagnet), "hidden");
  EXPECT_THAT(log.Text(), HasSubstr("'Magnet'"));
  EXPECT_THAT(log.Text(), HasSubstr("-3"));
  EXPECT_EQ(Saved("Magnet"), -3);
  Press(kMagnet);  // no stock, no coins
  EXPECT_EQ(Used(kMagnet), 0);
  // Counts on from the 0 in play and not from the stored -3, so the save goes to 1 instead of -2.
  // This is also the first write over the bad value.
  Info(kMagnet).IncCount();  // a chest's booster
  EXPECT_EQ(Saved("Magnet"), 1);
  EXPECT_EQ(Badge(kMagnet), "1") << "the badge follows at once";
}

// The game has not been started, so no button has loaded the stock yet. IncCount must take the
// saved 4 into account itself; counting from an unloaded 0 would overwrite it with 1.
TEST_F(BoosterBarTest, AStockThatGrowsBeforeItsButtonStartsAddsToTheSavedStock) {
  game_.prefs().SetInt("Speed", 4);
  game_.content().meta->boosters[2]->IncCount();  // a chest's booster, before any bar exists
  EXPECT_EQ(Saved("Speed"), 5);
}

TEST_F(BoosterBarTest, TheMagnetHintLiftsTheMagnetAndEndsWhenItIsUsed) {
  StartOnLevel(2, 0, {{"AttemptCount", 2}});
  EXPECT_TRUE(vantrel::LevelManager::isMagnetBoosterTutOn(runtime()));
  game_.TapStart();
  game_.Frames(1);
  ASSERT_TRUE(boosters().isHintShown());
  engine::GameObject* overlay = runtime().scene().Find("BoosterCanvas/MagnetHint");
  engine::GameObject* bar = runtime().scene().Find("BoosterCanvas/Boosters/Bar");
  // The hint moves the real button out of the bar and into the overlay instead of showing a copy,
  // so its parent tells whether it is lifted.
  EXPECT_EQ(Element(kMagnet).transform().parent(), &overlay->transform());
  EXPECT_EQ(Element(kMagnet).gameObject().GetSiblingIndex(), 0);
  // The hand is 80 canvas units right of and 120 below the button.
  engine::Transform& hand = overlay->FindChild("Hand")->transform();
  // Both points are taken into the overlay's local space first, which makes the difference come
  // out in canvas units whatever the scale of the canvas.
  const glm::vec3 offset =
      overlay->transform().InverseTransformPoint(hand.position()) -
      overlay->transform().InverseTransformPoint(Element(kMagnet).transform().position());
  EXPECT_NEAR(offset.x, 80.0f, 0.5f);
  EXPECT_NEAR(offset.y, -120.0f, 0.5f);

  Press(kMagnet);  // no stock, no coins: free while the hint is on
  EXPECT_TRUE(game_.Find<vantrel::Magnet>()->isOn());
  EXPECT_FALSE(boosters().isHintShown());
  // The flag in the level manager has to go off together with the overlay, as it is what makes
  // boosters free.
  EXPECT_FALSE(vantrel::LevelManager::isMagnetBoosterTutOn(runtime()));
  EXPECT_EQ(Element(kMagnet).transform().parent(), &bar->transform());
  EXPECT_EQ(Element(kMagnet).gameObject().GetSiblingIndex(), kMagnet);
  Press(kTime);  // the hint is over: no more free boosters
  EXPECT_EQ(Used(kTime), 0);
}

TEST_F(BoosterBarTest, TheBarAndAnUnusedHintGoWhenTheCollectPhaseEnds) {
  StartOnLevel(2, 0, {{"AttemptCount", 2}});
  game_.TapStart();
  game_.Frames(1);
  ASSERT_TRUE(boosters().isHintShown());
  // Ends the phase directly instead of waiting for the timer to run out.
  game_.hole->OnCompleteTime();
  EXPECT_FALSE(boosters().isBarShown());
  EXPECT_FALSE(boosters().isHintShown());
  // The button has to go back to the bar even though it was never pressed; left in the overlay, it
  // would be missing from the bar in the next level.
  EXPECT_EQ(Element(kMagnet).transform().parent()->gameObject().name(), "Bar");
}

}  // namespace
}  // namespace meta_test
