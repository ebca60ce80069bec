// The acceleration gauge: its verdicts by zone, the needle's gears, what a tap does and when
// taps are not read.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gauge_world.h"
#include "race/needle_zones.h"

namespace gauge_test {
namespace {

using vantrel::Verdict;

TEST(GaugeTest, EachBoundBelongsToTheZoneAboveIt) {
  const vantrel::NeedleZones zones{0.5f, 0.68f, 0.86f, 0.94f};
  const float e = 1e-4f;
  const std::vector<std::pair<float, Verdict>> cases = {
      {0.0f, Verdict::TooEarly},   {0.5f - e, Verdict::TooEarly}, {0.5f, Verdict::Early},
      {0.68f - e, Verdict::Early}, {0.68f, Verdict::Good},        {0.86f - e, Verdict::Good},
      {0.86f, Verdict::Perfect},   {0.94f - e, Verdict::Perfect}, {0.94f, Verdict::TooLate},
      {0.99f, Verdict::TooLate},   {1.5f, Verdict::TooLate},
  };
  for (const auto& [value, verdict] : cases) {
    EXPECT_EQ(vantrel::RateNeedle(zones, value), verdict) << value;
  }
  const vantrel::ZoneBoosts boosts{-3.0f, 0.25f, 0.5f, 3.0f};
  EXPECT_EQ(vantrel::BoostOf(Verdict::TooEarly, boosts), -3.0f);
  EXPECT_EQ(vantrel::BoostOf(Verdict::TooLate, boosts), -3.0f);
  EXPECT_EQ(vantrel::BoostOf(Verdict::Perfect, boosts), 3.0f);
  EXPECT_STREQ(vantrel::VerdictText(Verdict::TooEarly), "Too Early!");
  EXPECT_STREQ(vantrel::VerdictText(Verdict::Early), "Early!");
  EXPECT_STREQ(vantrel::VerdictText(Verdict::Good), "Good!");
  EXPECT_STREQ(vantrel::VerdictText(Verdict::Perfect), "Perfect!");
  EXPECT_STREQ(vantrel::VerdictText(Verdict::TooLate), "Too Late!");
}

TEST(GaugeTest, AtInitialisationTheNeedleRestsAndEngineIsIdle) {
  GaugeWorld world;
  ASSERT_FALSE(world.rpms.empty());
  EXPECT_EQ(world.rpms.back(), 0.0f);
  EXPECT_EQ(world.gauge->shift(), -1);
  EXPECT_FALSE(world.gauge->readsTaps());
  EXPECT_FALSE(world.gauge->acceleratorMeter()->activeSelf());
}

TEST(GaugeTest, TheRestartValueRisesFromGearToGear) {
  auto tuning = TestTuning();
  tuning.totalGearChanges = 5;
  GaugeWorld world(tuning);
  world.StartRace();
  EXPECT_EQ(world.gauge->shift(), 0);
  EXPECT_NEAR(world.gauge->restartVal(), 0.2f, 1e-5f);
  // Each tap changes gear at once: x 1.6 into the second gear, x 1.2 after, x 1.1 into the last.
  const std::vector<float> expected = {0.32f, 0.384f, 0.4608f, 0.55296f, 0.608256f};
  for (float restart : expected) {
    ASSERT_TRUE(world.UntilClimbing());
    world.Tap();
    EXPECT_NEAR(world.gauge->restartVal(), restart, 1e-5f);
  }
  EXPECT_EQ(world.gauge->shift(), 5);
}

TEST(GaugeTest, ATapIsRatedFeltAndSeenAndShiftsAtOnce) {
  GaugeWorld world;
  world.StartRace();
  ASSERT_TRUE(world.UntilClimbing());
  world.UntilNeedleAtLeast(0.87f);
  const int shiftsBefore = world.shifts;
  world.Tap();
  EXPECT_EQ(world.gauge->lastVerdict(), "Perfect!");
  ASSERT_EQ(world.boosts.size(), 1u);
  EXPECT_EQ(world.boosts.back(), 3.0f);
  EXPECT_EQ(world.shifts, shiftsBefore + 1);
  EXPECT_EQ(world.gauge->shift(), 1);
  EXPECT_FALSE(world.gauge->readsTaps()) << "falling back: no tap is read";
  // The zoom kick: the field of view narrows towards 56 and comes back to 60.
  world.Frames(6);
  EXPECT_LT(world.virtualCamera->fieldOfView(), 60.0f);
  world.Frames(60);
  EXPECT_NEAR(world.virtualCamera->fieldOfView(), 60.0f, 1e-3f);
}

TEST(GaugeTest, WithoutATapTheNeedleOvershootsAndShiftsWithNoBoost) {
  GaugeWorld world;
  world.StartRace();
  ASSERT_TRUE(world.UntilClimbing());
  const double climbStart = world.runtime.time().time;
  float highest = 0.0f;
  while (world.gauge->shift() == 0 && world.runtime.time().time - climbStart < 5.0) {
    world.Frames(1);
    highest = std::max(highest, world.gauge->value());
  }
  EXPECT_EQ(world.gauge->shift(), 1);
  EXPECT_TRUE(world.boosts.empty());
  EXPECT_NEAR(highest, 0.94f + 0.05f, 0.01f);
  // The climb and then seven half-swings of the overshoot.
  EXPECT_NEAR(world.runtime.time().time - climbStart, 1.0 + 7 * 0.1, 3 * kGaugeFrame);
}

TEST(GaugeTest, AfterTheLastGearAndAfterTheFinishTapsAreNotRead) {
  GaugeWorld world;  // three gears
  world.StartRace();
  for (int gear = 0; gear < 3; ++gear) {
    ASSERT_TRUE(world.UntilClimbing());
    world.Tap();
  }
  EXPECT_EQ(world.boosts.size(), 3u);
  EXPECT_EQ(world.gauge->shift(), 3);
  for (int i = 0; i < 60; ++i) world.Tap();
  EXPECT_EQ(world.boosts.size(), 3u) << "past the last gear";
  EXPECT_GT(world.gauge->value(), world.gauge->restartVal()) << "the needle still climbs, slowly";

  GaugeWorld finished;
  finished.StartRace();
  ASSERT_TRUE(finished.UntilClimbing());
  finished.gauge->OnGameFinish(true);
  EXPECT_FALSE(finished.gauge->readsTaps());
  EXPECT_FALSE(finished.gauge->acceleratorMeter()->activeSelf());
  const float frozen = finished.gauge->value();
  for (int i = 0; i < 30; ++i) finished.Tap();
  EXPECT_TRUE(finished.boosts.empty()) << "a finished car gets no boost";
  EXPECT_EQ(finished.gauge->value(), frozen);
}

TEST(GaugeTest, TheTapHintStopsTheGameInTheGreenUntilTheTap) {
  auto tuning = TestTuning();
  tuning.timesToTutorialShow = 1;
  GaugeWorld world(tuning);
  world.StartRace();
  ASSERT_TRUE(world.UntilClimbing());
  // Before the green zone a tap is not read while the hint is still due.
  world.Tap();
  EXPECT_TRUE(world.boosts.empty());
  world.UntilNeedleAtLeast(0.87f);
  EXPECT_TRUE(world.tutorial->isShowing());
  world.Frames(40);
  EXPECT_LT(world.runtime.time().timeScale, 0.05f);
  const float value = world.gauge->value();
  world.Frames(30);
  EXPECT_NEAR(world.gauge->value(), value, 5e-3f) << "the needle comes (almost) to rest";
  world.Tap();
  EXPECT_EQ(world.gauge->lastVerdict(), "Perfect!");
  EXPECT_FALSE(world.tutorial->isShowing());
  EXPECT_EQ(world.runtime.time().timeScale, 1.0f);
  // Shown once: the next gear's taps are read anywhere.
  ASSERT_TRUE(world.UntilClimbing());
  world.Tap();
  EXPECT_EQ(world.boosts.size(), 2u);
  EXPECT_EQ(world.gauge->lastVerdict(), "Too Early!");
}

// The hint shows in a gear, stops the game and takes the tap that ends it: "Perfect!".
void TapAtTheHint(GaugeWorld& world) {
  ASSERT_TRUE(world.UntilClimbing());
  world.Tap();  // before the green: not read while the hint still teaches
  world.UntilNeedleAtLeast(0.87f);
  ASSERT_TRUE(world.tutorial->isShowing()) << "gear " << world.gauge->shift() + 1;
  world.Frames(60);
  world.Tap();
  EXPECT_EQ(world.gauge->lastVerdict(), "Perfect!");
  EXPECT_EQ(world.runtime.time().timeScale, 1.0f);
}

TEST(GaugeTest, TheHintTeachesUntilThePlayerHasShiftedInTheGreenTwice) {
  auto tuning = TestTuning();
  tuning.timesToTutorialShow = 2;
  GaugeWorld world(tuning);
  world.StartRace();
  TapAtTheHint(world);
  TapAtTheHint(world);
  EXPECT_EQ(world.gauge->greenShifts(), 2);
  EXPECT_EQ(world.boosts, std::vector<float>({3.0f, 3.0f}));
  // Taught: the third gear reads a tap anywhere and shows no hint.
  ASSERT_TRUE(world.UntilClimbing());
  EXPECT_FALSE(world.gauge->hintsDue());
  world.Tap();
  EXPECT_EQ(world.gauge->lastVerdict(), "Too Early!");
  EXPECT_FALSE(world.tutorial->isShowing());
}

TEST(GaugeTest, InTheFirstRaceNoGearShiftsByItself) {
  auto tuning = TestTuning();
  tuning.timesToTutorialShow = 1;
  GaugeWorld world(tuning);
  // Already taught in an earlier race of the session, but this is the first level's race.
  world.gauge->Open(true);
  world.Frames(30);
  world.gauge->OnStartRace();
  for (int gear = 0; gear < tuning.totalGearChanges; ++gear) {
    SCOPED_TRACE(gear);
    ASSERT_TRUE(world.UntilClimbing());
    world.UntilNeedleAtLeast(0.87f);
    world.Frames(600);  // ten seconds without a tap: the gear waits in the green
    EXPECT_EQ(world.gauge->shift(), gear);
    EXPECT_TRUE(world.tutorial->isShowing());
    world.Tap();
    EXPECT_EQ(world.gauge->lastVerdict(), "Perfect!");
  }
  EXPECT_EQ(world.boosts.size(), static_cast<std::size_t>(tuning.totalGearChanges));
  EXPECT_EQ(world.gauge->shift(), tuning.totalGearChanges);
}

TEST(GaugeTest, TheProgressBarsStayWithinTheirRange) {
  GaugeWorld world;
  world.gauge->Open();
  for (engine::Slider* bar : world.sliders) EXPECT_EQ(bar->value(), bar->minValue());
  world.gauge->SetSliderValue(0.4f, 0);
  world.gauge->SetSliderValue(1.7f, 1);
  world.gauge->SetSliderValue(-2.0f, 2);
  world.gauge->SetSliderValue(0.5f, 7);  // no such bar: nothing
  EXPECT_FLOAT_EQ(world.sliders[0]->normalizedValue(), 0.4f);
  EXPECT_FLOAT_EQ(world.sliders[1]->normalizedValue(), 1.0f);
  EXPECT_FLOAT_EQ(world.sliders[2]->normalizedValue(), 0.0f);
}

}  // namespace
}  // namespace gauge_test
