// The level timer on a level after the first: its length from the time upgrade, a linear
// countdown in "{0:00}:{1:00}" with a draining fill, the time booster's restart, the end of the
// phase at zero.

#include "collect/my_timer.h"
#include "collect/timer_warning.h"
#include "game_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace collect_test {
namespace {

class TimerTest : public GameTest {
 protected:
  // Level number 2 (one level won), with the time level whose length is 61 s.
  void SetUp() override {
    game.prefs().SetInt("LevelCount", 1);
    game.prefs().SetInt("TempLvl", 1);
    game.prefs().SetInt("TimeUpgrade", 4);
    ASSERT_TRUE(game.StartGame());
    timer = game.Find<vantrel::MyTimer>();
    ASSERT_NE(timer, nullptr);
    text = game.runtime().scene().Find("Game Canvas/Timer/Time")->GetComponent<engine::Text>();
    fill =
        game.runtime().scene().Find("Game Canvas/Timer/Clock/Fill")->GetComponent<engine::Image>();
  }
  int CollectEnds() const { return game.trace.Count("phase", "collect_end"); }

  vantrel::MyTimer* timer = nullptr;
  engine::Text* text = nullptr;
  engine::Image* fill = nullptr;
};

TEST_F(TimerTest, CountsDownOneDisplayedSecondPerSecondOfGameTime) {
  EXPECT_TRUE(timer->gameObject().activeSelf());
  EXPECT_EQ(text->text(), "01:01");
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
  game.TapStart();  // the timer starts with the first frame after the tap
  game.Seconds(0.5f);
  EXPECT_NEAR(timer->remainingSec(), 60.5f, 0.05f);
  EXPECT_EQ(text->text(), "01:01");
  game.Seconds(1.0f);
  EXPECT_NEAR(timer->remainingSec(), 59.5f, 0.05f);
  EXPECT_EQ(text->text(), "01:00");
  EXPECT_NEAR(fill->fillAmount(), 59.5f / 61.0f, 0.002f);
  game.Seconds(30.0f);
  EXPECT_NEAR(timer->remainingSec(), 29.5f, 0.05f);
  EXPECT_EQ(text->text(), "00:30");
}

TEST_F(TimerTest, TheTimeBoosterRestartsTheCountdownAndTimeUpEndsThePhaseOnce) {
  game.TapStart();
  game.Seconds(20.0f);
  const float before = timer->remainingSec();
  timer->IncTimerRunTime();
  EXPECT_FLOAT_EQ(timer->seconds(), 61.0f + 15.0f);
  EXPECT_FLOAT_EQ(timer->remainingSec(), before + 15.0f);
  EXPECT_LT(fill->fillAmount(), 1.0f);
  // The old countdown would have ended 41 s after the restart; the new one runs 56 s.
  game.Seconds(before + 1.0f);
  EXPECT_EQ(CollectEnds(), 0);
  EXPECT_NEAR(timer->remainingSec(), 14.0f, 0.1f);
  game.Seconds(15.0f);
  EXPECT_EQ(CollectEnds(), 1);
  EXPECT_FALSE(timer->gameObject().activeSelf());
  EXPECT_FALSE(timer->isTimerStarted());
  EXPECT_FALSE(game.hole->holeController()->isSteering());
  game.Seconds(2.0f);
  EXPECT_EQ(CollectEnds(), 1);
}

TEST_F(TimerTest, BuyingATimeLevelReplacesTheBoostedLength) {
  timer->IncTimerRunTime();  // not running yet: nothing starts
  EXPECT_FALSE(timer->isTimerStarted());
  EXPECT_FLOAT_EQ(timer->seconds(), 76.0f);
  game.content().collect->upgrades.time->UpgradeByButton();  // to the 65 s level
  timer->OnUpgradeTimer();
  EXPECT_FLOAT_EQ(timer->seconds(), 65.0f);
  EXPECT_EQ(text->text(), "01:05");
}

// The last ten seconds: red, a pulse and a tick at every second shown, and calm again when the
// time booster gives more time.
TEST_F(TimerTest, TheLastTenSecondsTurnRedAndTickOncePerSecond) {
  auto* warning = game.Find<vantrel::TimerWarning>();
  ASSERT_NE(warning, nullptr);
  const glm::vec4 calm = text->color();
  auto ticks = [&] { return game.trace.Count("sound", "TimerTick", "cue"); };
  game.TapStart();
  game.Seconds(50.5f);  // 10.5 s left: 00:11 shows
  EXPECT_FALSE(warning->isWarning());
  EXPECT_EQ(ticks(), 0);
  EXPECT_EQ(text->color(), calm);
  game.Seconds(0.6f);  // 00:10
  EXPECT_TRUE(warning->isWarning());
  EXPECT_EQ(ticks(), 1);
  EXPECT_NE(text->color(), calm);
  EXPECT_GT(text->color().r, 2.0f * text->color().g) << "the last seconds show in red";
  game.Seconds(0.05f);
  EXPECT_GT(timer->transform().localScale().x, 1.01f) << "the pill pulses with the tick";
  game.Seconds(0.4f);
  EXPECT_FLOAT_EQ(timer->transform().localScale().x, 1.0f);
  game.Seconds(3.0f);  // 00:07 shows: four ticks in all, one a second
  EXPECT_EQ(ticks(), 4);
  timer->IncTimerRunTime();  // 15 s more: calm again
  game.Frames(1);
  EXPECT_FALSE(warning->isWarning());
  EXPECT_EQ(text->color(), calm);
  EXPECT_EQ(ticks(), 4);
}

TEST(TimerFirstLevelTest, TheFirstLevelHasNoTimer) {
  BootedGame game;
  ASSERT_TRUE(game.StartGame());
  auto* timer = game.Find<vantrel::MyTimer>();
  game.TapStart();
  game.Seconds(1.0f);
  EXPECT_FALSE(timer->gameObject().activeSelf());
  EXPECT_FALSE(timer->isTimerStarted());
  timer->IncTimerRunTime();  // claiming the booster there changes the values, starts nothing
  EXPECT_FALSE(timer->isTimerStarted());
  EXPECT_FALSE(timer->gameObject().activeSelf());
}

}  // namespace
}  // namespace collect_test
