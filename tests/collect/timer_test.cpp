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
    game_.prefs().SetInt("LevelCount", 1);
    game_.prefs().SetInt("TempLvl", 1);
    game_.prefs().SetInt("TimeUpgrade", 4);
    ASSERT_TRUE(game_.StartGame());
    timer_ = game_.Find<vantrel::MyTimer>();
    ASSERT_NE(timer_, nullptr);
    text_ = game_.runtime().scene().Find("Game Canvas/Timer/Time")->GetComponent<engine::Text>();
    fill_ =
        game_.runtime().scene().Find("Game Canvas/Timer/Clock/Fill")->GetComponent<engine::Image>();
  }
  int CollectEnds() const { return game_.trace.Count("phase", "collect_end"); }

  vantrel::MyTimer* timer_ = nullptr;
  engine::Text* text_ = nullptr;
  engine::Image* fill_ = nullptr;
};

TEST_F(TimerTest, CountsDownOneDisplayedSecondPerSecondOfGameTime) {
  EXPECT_TRUE(timer_->gameObject().activeSelf());
  EXPECT_EQ(text_->text(), "01:01");
  EXPECT_FLOAT_EQ(fill_->fillAmount(), 1.0f);
  game_.TapStart();  // the timer starts with the first frame after the tap
  game_.Seconds(0.5f);
  EXPECT_NEAR(timer_->remainingSec(), 60.5f, 0.05f);
  EXPECT_EQ(text_->text(), "01:01");
  game_.Seconds(1.0f);
  EXPECT_NEAR(timer_->remainingSec(), 59.5f, 0.05f);
  EXPECT_EQ(text_->text(), "01:00");
  EXPECT_NEAR(fill_->fillAmount(), 59.5f / 61.0f, 0.002f);
  game_.Seconds(30.0f);
  EXPECT_NEAR(timer_->remainingSec(), 29.5f, 0.05f);
  EXPECT_EQ(text_->text(), "00:30");
}

TEST_F(TimerTest, TheTimeBoosterRestartsTheCountdownAndTimeUpEndsThePhaseOnce) {
  game_.TapStart();
  game_.Seconds(20.0f);
  const float before = timer_->remainingSec();
  timer_->IncTimerRunTime();
  EXPECT_FLOAT_EQ(timer_->seconds(), 61.0f + 15.0f);
  EXPECT_FLOAT_EQ(timer_->remainingSec(), before + 15.0f);
  EXPECT_LT(fill_->fillAmount(), 1.0f);
  // The old countdown would have ended 41 s after the restart; the new one runs 56 s.
  game_.Seconds(before + 1.0f);
  EXPECT_EQ(CollectEnds(), 0);
  EXPECT_NEAR(timer_->remainingSec(), 14.0f, 0.1f);
  game_.Seconds(15.0f);
  EXPECT_EQ(CollectEnds(), 1);
  EXPECT_FALSE(timer_->gameObject().activeSelf());
  EXPECT_FALSE(timer_->isTimerStarted());
  EXPECT_FALSE(game_.hole->holeController()->isSteering());
  game_.Seconds(2.0f);
  EXPECT_EQ(CollectEnds(), 1);
}

TEST_F(TimerTest, BuyingATimeLevelReplacesTheBoostedLength) {
  timer_->IncTimerRunTime();  // not running yet: nothing starts
  EXPECT_FALSE(timer_->isTimerStarted());
  EXPECT_FLOAT_EQ(timer_->seconds(), 76.0f);
  game_.content().collect->upgrades.time->UpgradeByButton();  // to the 65 s level
  timer_->OnUpgradeTimer();
  EXPECT_FLOAT_EQ(timer_->seconds(), 65.0f);
  EXPECT_EQ(text_->text(), "01:05");
}

// The last ten seconds: red, a pulse and a tick at every second shown, and calm again when the
// time booster gives more time.
TEST_F(TimerTest, TheLastTenSecondsTurnRedAndTickOncePerSecond) {
  auto* warning = game_.Find<vantrel::TimerWarning>();
  ASSERT_NE(warning, nullptr);
  const glm::vec4 calm = text_->color();
  auto ticks = [&] { return game_.trace.Count("sound", "TimerTick", "cue"); };
  game_.TapStart();
  game_.Seconds(50.5f);  // 10.5 s left: 00:11 shows
  EXPECT_FALSE(warning->isWarning());
  EXPECT_EQ(ticks(), 0);
  EXPECT_EQ(text_->color(), calm);
  game_.Seconds(0.6f);  // 00:10
  EXPECT_TRUE(warning->isWarning());
  EXPECT_EQ(ticks(), 1);
  EXPECT_NE(text_->color(), calm);
  EXPECT_GT(text_->color().r, 2.0f * text_->color().g) << "the last seconds show in red";
  game_.Seconds(0.05f);
  EXPECT_GT(timer_->transform().localScale().x, 1.01f) << "the pill pulses with the tick";
  game_.Seconds(0.4f);
  EXPECT_FLOAT_EQ(timer_->transform().localScale().x, 1.0f);
  game_.Seconds(3.0f);  // 00:07 shows: four ticks in all, one a second
  EXPECT_EQ(ticks(), 4);
  timer_->IncTimerRunTime();  // 15 s more: calm again
  game_.Frames(1);
  EXPECT_FALSE(warning->isWarning());
  EXPECT_EQ(text_->color(), calm);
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
