// The race's starting speeds from the collected share.

#include "race/race_speeds.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RaceSpeedsTest, ThePlayerRisesWithTheShareAndTheRivalsAreEvenlySpaced) {
  struct Case {
    const char* name;
    float collected, total;
    int rivals;
    bool all;
    float player;
    std::vector<float> rivalSpeeds;
  };
  const std::vector<Case> cases = {
      {"four rivals, part collected", 30.0f, 60.0f, 4, false, 15.0f, {12.5f, 15.0f, 17.5f, 20.0f}},
      {"four rivals, all collected", 60.0f, 60.0f, 4, true, 20.0f, {12.25f, 14.5f, 16.75f, 19.0f}},
      {"two rivals, part collected", 45.0f, 60.0f, 2, false, 17.5f, {15.0f, 20.0f}},
      {"two rivals, all collected", 60.0f, 60.0f, 2, true, 20.0f, {14.5f, 19.0f}},
      {"nothing collected", 0.0f, 60.0f, 2, false, 10.0f, {15.0f, 20.0f}},
      {"more than the level is worth (car power)", 90.0f, 60.0f, 2, true, 20.0f, {14.5f, 19.0f}},
      {"a level worth nothing", 5.0f, 0.0f, 2, false, 10.0f, {15.0f, 20.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const vantrel::RaceSpeeds speeds =
        vantrel::ComputeRaceSpeeds(10.0f, 20.0f, c.collected, c.total, c.rivals, c.all);
    EXPECT_FLOAT_EQ(speeds.player, c.player);
    ASSERT_EQ(speeds.rivals.size(), c.rivalSpeeds.size());
    for (std::size_t i = 0; i < c.rivalSpeeds.size(); ++i) {
      EXPECT_FLOAT_EQ(speeds.rivals[i], c.rivalSpeeds[i]) << i;
    }
  }
}

}  // namespace
