#include "platform/render/quality_governor.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

constexpr double kBudget = 1.0 / 60.0;
constexpr double kSlow = 0.025;   // over the budget
constexpr double kEven = 0.014;   // under it, with no room for more
constexpr double kQuick = 0.006;  // well under it

QualityGovernor::Settings Small() {
  QualityGovernor::Settings s;
  s.budgetSeconds = kBudget;
  s.windowFrames = 10;
  s.roomWindows = 2;
  return s;
}

// Feeds windows of frames, each window all at one time; returns the level after each window.
std::vector<int> Feed(QualityGovernor& governor, const std::vector<double>& windows) {
  std::vector<int> levels;
  for (double seconds : windows) {
    for (int i = 0; i < 10; ++i) governor.Observe(seconds);
    levels.push_back(governor.level());
  }
  return levels;
}

struct Case {
  const char* name;
  int start;
  std::vector<double> windows;
  std::vector<int> levels;  // after each window
};

class GovernorCases : public ::testing::TestWithParam<Case> {};

TEST_P(GovernorCases, StepsAsTheFramesSay) {
  const Case& c = GetParam();
  QualityGovernor governor(c.start, Small());
  EXPECT_EQ(Feed(governor, c.windows), c.levels);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GovernorCases,
    ::testing::Values(
        // The first window at a level is not judged (shader variants are built on first use),
        // then each slow window steps one level down, never past the lowest.
        Case{"SlowFramesStepDownOneLevelAtATime",
             kHighestQuality,
             {kSlow, kSlow, kSlow, kSlow, kSlow, kSlow, kSlow, kSlow, kSlow, kSlow, kSlow},
             {0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 4}},
        Case{"FramesWithinTheBudgetKeepTheLevel", 1, {kEven, kEven, kEven, kEven}, {1, 1, 1, 1}},
        Case{"TheHighestLevelStaysWhenThereIsRoom",
             kHighestQuality,
             {kQuick, kQuick, kQuick},
             {0, 0, 0}},
        // Room in two judged windows in a row tries the level above.
        Case{"RoomClimbsBackUp",
             kLowestQuality,
             {kQuick, kQuick, kQuick, kQuick, kQuick, kQuick, kQuick},
             {4, 4, 3, 3, 3, 2, 2}},
        // A window without room in between starts the count again.
        Case{"RoomMustLastToClimb", 3, {kQuick, kQuick, kEven, kQuick, kQuick}, {3, 3, 3, 3, 2}}),
    [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

TEST(QualityGovernor, OneSlowFrameInAWindowMovesNothing) {
  QualityGovernor governor(1, Small());
  Feed(governor, {kEven});  // the settling window
  for (int i = 0; i < 9; ++i) governor.Observe(kEven);
  governor.Observe(0.5);  // a hitch: a level's first use, a save
  EXPECT_EQ(governor.level(), 1);
}

// A level that was too slow is tried again after twice as long each time it fails, so that a
// machine just short of it does not swing between two levels every second.
TEST(QualityGovernor, ALevelThatFailedWaitsLongerEachTime) {
  QualityGovernor governor(1, Small());
  // Judged slow at 1: down to 2 (its first window settles).
  EXPECT_EQ(Feed(governor, {kSlow, kSlow, kQuick}), (std::vector<int>{1, 2, 2}));
  // Level 1 failed once: four windows with room (2 << 1) before trying it again.
  EXPECT_EQ(Feed(governor, {kQuick, kQuick, kQuick, kQuick}), (std::vector<int>{2, 2, 2, 1}));
  // Too slow again: down, and now eight windows with room before the next try.
  EXPECT_EQ(Feed(governor, {kSlow, kSlow}), (std::vector<int>{1, 2}));
  const std::vector<int> eight = Feed(governor, std::vector<double>(9, kQuick));
  EXPECT_EQ(eight, (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2, 1}));
}

TEST(QualityGovernor, StartsWithinTheTable) {
  EXPECT_EQ(QualityGovernor(-3).level(), kHighestQuality);
  EXPECT_EQ(QualityGovernor(99).level(), kLowestQuality);
}

TEST(RenderQuality, LevelsAreFoundByName) {
  EXPECT_EQ(QualityLevelNamed("ultra"), kHighestQuality);
  EXPECT_EQ(QualityLevelNamed("lowest"), kLowestQuality);
  EXPECT_EQ(QualityLevelNamed("high"), 1);
  EXPECT_FALSE(QualityLevelNamed("auto"));
  EXPECT_FALSE(QualityLevelNamed("ULTRA"));
}

}  // namespace
}  // namespace engine
