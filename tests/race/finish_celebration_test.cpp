// The finish as the player sees it: the race's place on a big banner that pops up the moment the
// car crosses the line, confetti only on a win, and the banner gone when the result panel opens
// a second later.

#include "race/finish_celebration.h"

#include <gtest/gtest.h>

#include <string>

#include "collect/hole_parent.h"
#include "flow/hole_race.h"
#include "platform/render/particle_system.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/scene.h"
#include "platform/store/preference_store.h"
#include "platform/ui/text.h"
#include "race/acceleration_system.h"
#include "race/player_car.h"
#include "support/booted_game.h"

namespace {

using test_support::BootedGame;

TEST(FinishBannerText, SaysThePlace) {
  const struct {
    int place;
    const char* text;
  } cases[] = {{1, "1st!"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {5, "5th"}};
  for (const auto& c : cases) {
    EXPECT_EQ(vantrel::FinishCelebration::BannerText(c.place), c.text) << c.place;
  }
}

int ConfettiAlive(const BootedGame& game) {
  int alive = 0;
  const engine::GameObject* origin = game.runtime().scene().Find("FinishConfetti");
  if (!origin) return -1;
  for (const engine::ParticleSystem* burst :
       origin->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    alive += burst->particleCount();
  }
  return alive;
}

struct FinishCase {
  const char* name;
  int levelCount;  // the saved level: 0 is the first one, whose race is the easiest
  bool shifts;     // shifts at "Perfect!" in every gear, or taps only when the hint asks
  bool wins;
};

class FinishCelebrationTest : public testing::TestWithParam<FinishCase> {};

TEST_P(FinishCelebrationTest, TheBannerShowsThePlaceTheRaceGave) {
  const FinishCase& c = GetParam();
  BootedGame game;
  game.prefs().SetInt("LevelCount", c.levelCount);
  ASSERT_TRUE(game.StartGame());
  game.TapStart();
  game.Frames(2);
  game.hole->OnCompleteTime();
  game.Seconds(0.75f);
  auto* celebration = game.Find<vantrel::FinishCelebration>();
  ASSERT_NE(celebration, nullptr);
  vantrel::AccelerationSystem* gauge = game.Find<vantrel::AccelerationSystem>();
  const vantrel::NeedleZones& zones = gauge->tuning().zones;
  const float aim = 0.5f * (zones.orangeZoneEndVal + zones.greenZoneEndVal);
  for (int i = 0; i < 60 * 40 && game.trace.Count("phase", "finish") == 0; ++i) {
    EXPECT_FALSE(celebration->isBannerShowing()) << "before the finish";
    const bool tap =
        gauge->readsTaps() && (gauge->isTapHintShowing() || (c.shifts && gauge->value() >= aim));
    if (tap) game.input().InjectTap({270.0f, 300.0f});
    game.Frames(1);
  }
  ASSERT_EQ(game.trace.Count("phase", "finish"), 1);
  vantrel::PlayerCar* car = game.handOver->GetPlayerCar();
  ASSERT_NE(car, nullptr);
  const int place = car->rank();
  ASSERT_EQ(place == 1, c.wins) << "place " << place;
  EXPECT_EQ(celebration->shownPlace(), place);
  const engine::GameObject* label = game.runtime().scene().Find("Game Canvas/FinishBanner/Place");
  ASSERT_NE(label, nullptr);
  const auto* text = label->GetComponent<engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), vantrel::FinishCelebration::BannerText(place));
  // It pops up at once and stays up until the panel.
  game.Seconds(0.3f);
  EXPECT_TRUE(celebration->isBannerShowing());
  EXPECT_EQ(ConfettiAlive(game) > 0, c.wins) << "confetti only on a win";
  for (int i = 0; i < 120 && game.trace.Count("phase", "panel") == 0; ++i) game.Frames(1);
  ASSERT_EQ(game.trace.Count("phase", "panel"), 1);
  game.Frames(1);
  EXPECT_FALSE(celebration->isBannerShowing()) << "the result panel opens over no banner";
}

INSTANTIATE_TEST_SUITE_P(
    Races, FinishCelebrationTest,
    testing::Values(FinishCase{"PerfectShiftsWin", 0, true, true},
                    FinishCase{"PerfectShiftsLaterLevelSecond", 1, true, false},
                    FinishCase{"NoShiftsLose", 1, false, false}),
    [](const testing::TestParamInfo<FinishCase>& param) { return std::string(param.param.name); });

}  // namespace
