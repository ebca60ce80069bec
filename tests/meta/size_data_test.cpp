/*
 * Checks how a size asset combines the bought levels, chosen by the saved SizeUpgrade number, with
 * the growth steps used during play. Init reads the saved level and picks the starting growth step
 * from its size; after that UpgradeByButton raises the level and UpgradeOnRunTime raises the step.
 * Speed and camera offset are worked out from whichever of the two sizes is asked for. The camera
 * needs one more call after Init: until SetOffsetEndValue runs, the offset stays at its start.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <string>

#include "core/size_data_asset.h"
#include "upgrade_fixtures.h"

namespace {

using vantrel::SizeDataAsset;
using vantrel::SizeDataTables;

using SizeDataTest = meta_test::UpgradeTest;

// Compares each axis with float tolerance, since the offsets are products and sums that need not
// match bit for bit. A failure is reported at a line in here, so the loops that call this add
// SCOPED_TRACE to show which case it was.
void ExpectVec3(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.z, expected.z);
}

// Growth steps 1.0, 1.3, 1.6, 2.0 (thresholds 5, 8, 12, 20) with one bought level of the given
// size: where growth starts after Init.
struct StartStepCase {
  const char* name;
  float boughtSize;
  float stepSize;
  int threshold;
  bool moreSteps;
};

class SizeStartStepTest : public meta_test::UpgradeTest,
                          public ::testing::WithParamInterface<StartStepCase> {};

TEST_P(SizeStartStepTest, GrowthStartsAtTheStepOfTheBoughtSize) {
  const StartStepCase& c = GetParam();
  SizeDataTables tables = meta_test::SizeTables();
  // A table of one level at price 0 leaves the bought size as the only input that varies between
  // cases.
  tables.levels.incrementData = {{{0}, c.boughtSize}};
  SizeDataAsset size(tables, prefs());
  size.Init();

  EXPECT_FLOAT_EQ(size.GetSizeBeforePlay(), c.boughtSize);
  EXPECT_FLOAT_EQ(size.GetSpeedBeforePlay(), c.boughtSize * 2.0f + 3.0f);
  EXPECT_FLOAT_EQ(size.GetSizeWhileRunTime(), c.stepSize);
  EXPECT_FLOAT_EQ(size.GetRunTimeSpeed(), c.stepSize * 2.0f + 3.0f);
  EXPECT_EQ(size.GetNextLvlValue(), c.threshold);
  EXPECT_EQ(size.IsRunTimeUpgradeAvailable(), c.moreSteps);
}

// Growth starts at the largest step not above the bought size: 1.5 lies between 1.3 and 1.6, so it
// starts at 1.3 with threshold 8. An equal size counts as reached, and a size under every step,
// such as 0.8, still uses the first one.
INSTANTIATE_TEST_SUITE_P(
    BoughtSizes, SizeStartStepTest,
    ::testing::Values(StartStepCase{"below_the_first_step", 0.8f, 1.0f, 5, true},
                      StartStepCase{"the_first_step", 1.0f, 1.0f, 5, true},
                      StartStepCase{"exactly_a_step", 1.3f, 1.3f, 8, true},
                      StartStepCase{"between_steps", 1.5f, 1.3f, 8, true},
                      StartStepCase{"the_last_step", 2.0f, 2.0f, 20, false},
                      StartStepCase{"above_the_last_step", 2.5f, 2.0f, 20, false}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(SizeDataTest, CanUpgradeExactlyWhenTheStepsThresholdIsReached) {
  SizeDataTables tables = meta_test::SizeTables();
  tables.runtimeSizeData[1].reqValForUpgrade = 0;
  SizeDataAsset size(tables, prefs());
  size.Init();

  // Step 0, threshold 5.
  EXPECT_FALSE(size.CanUpgrade(4.99f));
  EXPECT_TRUE(size.CanUpgrade(5.0f));
  EXPECT_TRUE(size.CanUpgrade(500.0f));
  // Step 1, threshold 0: any score grows past it, even none.
  size.UpgradeOnRunTime();
  EXPECT_EQ(size.GetNextLvlValue(), 0);
  EXPECT_TRUE(size.CanUpgrade(0.0f));
}

TEST_F(SizeDataTest, TheLastGrowthStepStaysPut) {
  SizeDataAsset size(meta_test::SizeTables(), prefs());
  size.Init();
  // Three calls climb from step 0 to step 3, the last of the four.
  for (int i = 0; i < 3; ++i) size.UpgradeOnRunTime();
  ASSERT_FLOAT_EQ(size.GetSizeWhileRunTime(), 2.0f);

  EXPECT_FALSE(size.IsRunTimeUpgradeAvailable());
  EXPECT_FALSE(size.CanUpgrade(1e9f));
  size.UpgradeOnRunTime();
  EXPECT_FLOAT_EQ(size.GetSizeWhileRunTime(), 2.0f);
  EXPECT_FLOAT_EQ(size.GetRunTimeSpeed(), 7.0f);
  // The bar still fills toward the last step's threshold.
  EXPECT_EQ(size.GetNextLvlValue(), 20);
}

TEST_F(SizeDataTest, BuyingASizeMovesTheGrowthStepUpButNeverDown) {
  SizeDataAsset size(meta_test::SizeTables(), prefs());  // bought sizes 1.0, 1.3, 1.5, 2.5
  size.Init();
  size.UpgradeByButton();
  EXPECT_FLOAT_EQ(size.GetSizeWhileRunTime(), 1.3f);
  EXPECT_EQ(prefs().GetInt("SizeUpgrade"), 1);

  // Grown in play past the bought size, then the level is won: the step stays where it is...
  size.UpgradeOnRunTime();
  // From 1.3 the first call reaches 1.6 and this one 2.0, above the bought size.
  size.UpgradeOnRunTime();
  size.ResetData();
  EXPECT_FLOAT_EQ(size.GetSizeBeforePlay(), 1.0f);
  EXPECT_FLOAT_EQ(size.GetSizeWhileRunTime(), 2.0f);
  // ...until the next initialisation starts growth again from the bought size.
  size.Init();
  EXPECT_FLOAT_EQ(size.GetSizeWhileRunTime(), 1.0f);
  EXPECT_EQ(size.GetNextLvlValue(), 5);
}

TEST_F(SizeDataTest, CameraOffsetFollowsTheSizeBetweenTheFirstAndLastStep) {
  // Growth steps 1.0 ... 2.0; the end offset uses the third step from the end (1.3): x1.3.
  const glm::vec3 initial(0.0f, 10.0f, -5.0f);
  const glm::vec3 last = initial * 1.3f;
  struct Case {
    float boughtSize;
    glm::vec3 offset;
  };
  // The button offset blends by the exact bought size, t = (size - 1.0) / (2.0 - 1.0), held
  // between 0 and 1. Size 1.5 gives t = 0.5 and the offset (0, 11.5, -5.75), although growth would
  // start at step 1.3.
  for (const Case c :
       {Case{0.8f, initial}, Case{1.0f, initial}, Case{1.5f, initial + (last - initial) * 0.5f},
        Case{2.0f, last}, Case{2.5f, last}}) {
    SCOPED_TRACE(c.boughtSize);
    SizeDataTables tables = meta_test::SizeTables();
    tables.levels.incrementData = {{{0}, c.boughtSize}};
    SizeDataAsset size(tables, prefs());
    size.Init();
    // Before the end offset is known the camera stays at the start offset.
    ExpectVec3(size.GetOffsetOfButton(), initial);
    size.SetOffsetEndValue();
    ExpectVec3(size.GetOffsetOfButton(), c.offset);
    ExpectVec3(size.GetInitialOffset(), initial);
  }

  SizeDataAsset size(meta_test::SizeTables(), prefs());
  size.Init();
  size.SetOffsetEndValue();
  // The runtime offset blends by the current step instead: 1.3 gives 0.3 and 1.6 gives 0.6. The
  // upgrade at the end of the final pass changes nothing, as the last step is already reached.
  const float stepT[] = {0.0f, 0.3f, 0.6f, 1.0f};
  for (float t : stepT) {
    SCOPED_TRACE(t);
    ExpectVec3(size.GetRunTimeOffset(), initial + (last - initial) * t);
    size.UpgradeOnRunTime();
  }
}

// With three steps the third from the end is also the first, size 1.0, so the end offset equals
// the start offset and no blend of the two can move the camera.
TEST_F(SizeDataTest, WithThreeGrowthStepsTheCameraNeverMoves) {
  SizeDataTables tables = meta_test::SizeTables();
  tables.runtimeSizeData = {{1.0f, 5}, {1.5f, 8}, {2.0f, 12}};
  tables.levels.incrementData = {{{0}, 1.8f}};
  SizeDataAsset size(tables, prefs());
  size.Init();
  size.SetOffsetEndValue();
  ExpectVec3(size.GetOffsetOfButton(), tables.initialOffset);
  size.UpgradeOnRunTime();
  ExpectVec3(size.GetRunTimeOffset(), tables.initialOffset);
}

// Four bought sizes make 3 the highest level, so a saved 9 is read as 3. Its size 2.5 is above the
// last step, so growth starts at 2.0, and the correction leaves one log line.
TEST_F(SizeDataTest, ASavedLevelPastTheTableStartsFromTheLargestSize) {
  prefs().SetInt("SizeUpgrade", 9);
  SizeDataAsset size(meta_test::SizeTables(), prefs());
  size.Init();
  EXPECT_EQ(size.GetCurrentLvl(), 3);
  EXPECT_FLOAT_EQ(size.GetSizeBeforePlay(), 2.5f);
  EXPECT_FLOAT_EQ(size.GetSizeWhileRunTime(), 2.0f);
  EXPECT_EQ(log_.lines().size(), 1u) << log_.Text();
}

}  // namespace
