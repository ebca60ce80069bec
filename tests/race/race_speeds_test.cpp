// The race's starting speeds from the collected share and the level's rivals.

#include "race/race_speeds.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One row of a table: the inputs and the speeds they must give, the rivals listed slowest first.
struct Case {
  const char* name;
  float collected, total;
  int rivals;
  float rivalPace;
  float player;
  std::vector<float> rivalSpeeds;
};

// The span is fixed at 10 to 20, so a share of the level reads directly as a speed: 30 of 60 gives
// 10 + 0.5 * 10 = 15.
void ExpectSpeeds(const Case& c) {
  SCOPED_TRACE(c.name);
  const vantrel::RaceSpeeds speeds =
      vantrel::ComputeRaceSpeeds({.minSpeed = 10.0f, .maxSpeed = 20.0f, .rivalPace = c.rivalPace},
                                 c.collected, c.total, c.rivals);
  EXPECT_FLOAT_EQ(speeds.player, c.player);
  // Stops this case before the loop could index past a shorter result; the cases after it still
  // run.
  ASSERT_EQ(speeds.rivals.size(), c.rivalSpeeds.size());
  for (std::size_t i = 0; i < c.rivalSpeeds.size(); ++i) {
    EXPECT_FLOAT_EQ(speeds.rivals[i], c.rivalSpeeds[i]) << i;
  }
}

// Rival i of n gets i/n of the span, so the last one reaches the top. A total of 0 counts as a
// share of 0 instead of being divided by.
TEST(RaceSpeedsTest, ThePlayerRisesWithTheShareAndTheRivalsAreEvenlySpaced) {
  const std::vector<Case> cases = {
      {"four rivals, half collected", 30.0f, 60.0f, 4, 1.0f, 15.0f, {12.5f, 15.0f, 17.5f, 20.0f}},
      {"four rivals, all collected", 60.0f, 60.0f, 4, 1.0f, 20.0f, {12.25f, 14.5f, 16.75f, 19.0f}},
      {"two rivals, all collected", 60.0f, 60.0f, 2, 1.0f, 20.0f, {14.5f, 19.0f}},
      {"nothing collected", 0.0f, 60.0f, 2, 1.0f, 10.0f, {15.0f, 20.0f}},
      {"a level worth nothing", 5.0f, 0.0f, 2, 1.0f, 10.0f, {15.0f, 20.0f}},
      {"no rivals", 30.0f, 60.0f, 0, 1.0f, 15.0f, {}},
  };
  for (const Case& c : cases) ExpectSpeeds(c);
}

// At 59.4 of 60 the share is 0.99, 98% of the way from half to all, so the hold-back is 9.8%: 10 +
// 5 * 0.902 = 14.51.
TEST(RaceSpeedsTest, TheRivalsAreHeldBackSmoothlyFromHalfTheLevelToAllOfIt) {
  const std::vector<Case> cases = {
      // Three quarters: halfway to the full hold-back of 10% of each rival's rise.
      {"three quarters", 45.0f, 60.0f, 2, 1.0f, 17.5f, {14.75f, 19.5f}},
      {"just short of all", 59.4f, 60.0f, 2, 1.0f, 19.9f, {14.51f, 19.02f}},
  };
  for (const Case& c : cases) ExpectSpeeds(c);
  // No step anywhere: a little more collected never makes the fastest rival faster, and never
  // changes it by more than the share moved.
  float lastRival = 1e9f;
  for (int tenth = 0; tenth <= 1000; ++tenth) {
    const float collected = 60.0f * static_cast<float>(tenth) / 1000.0f;
    const vantrel::RaceSpeeds speeds = vantrel::ComputeRaceSpeeds({}, collected, 60.0f, 4);
    EXPECT_LE(speeds.rivals.back(), lastRival) << collected;
    // The first pass has only the 1e9 placeholder to compare with, which would break the bound.
    if (tenth > 0) {
      EXPECT_LT(lastRival - speeds.rivals.back(), 0.01f) << collected;
    }
    lastRival = speeds.rivals.back();
  }
}

// 90 of 60 would give 25, but the cap is 20 + 0.25 * 10 = 22.5. The rivals' hold-back stays at
// 10%.
TEST(RaceSpeedsTest, CarPowerCarriesThePlayerPastTheTopSpeedUpToAQuarterOfTheSpan) {
  const std::vector<Case> cases = {
      {"a tenth more than the level is worth", 66.0f, 60.0f, 2, 1.0f, 21.0f, {14.5f, 19.0f}},
      {"half as much again", 90.0f, 60.0f, 2, 1.0f, 22.5f, {14.5f, 19.0f}},
  };
  for (const Case& c : cases) ExpectSpeeds(c);
}

// The pace multiplies the whole speed, not just the rise, so 0.5 takes 15 to 7.5, below the
// minimum.
TEST(RaceSpeedsTest, TheLevelsRivalPaceScalesEveryRival) {
  const std::vector<Case> cases = {
      {"faster rivals", 30.0f, 60.0f, 2, 1.2f, 15.0f, {18.0f, 24.0f}},
      {"faster rivals, all collected", 60.0f, 60.0f, 2, 1.2f, 20.0f, {17.4f, 22.8f}},
      {"slower rivals", 30.0f, 60.0f, 2, 0.5f, 15.0f, {7.5f, 10.0f}},
  };
  for (const Case& c : cases) ExpectSpeeds(c);
}

}  // namespace
