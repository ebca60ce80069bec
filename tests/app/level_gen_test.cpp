// The level generator: its shapes, the growth sweep it checks plans with, and the properties
// every generated level must have (deterministic, sweepable from the starting hole, nothing
// overlapping or outside the field, harder as the sequence goes on).

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "tools/level_gen/content_model.h"
#include "tools/level_gen/layouts.h"
#include "tools/level_gen/level_builder.h"
#include "tools/level_gen/level_writer.h"

namespace level_gen {
namespace {

// A small stand-in for the game's data: kinds from a can to a house, and the hole's growth.
ContentModel TestContent() {
  ContentModel content;
  // Generated objects hold an index into this list, so the order matters, and a kind such as Kiosk
  // or House may appear more than once with different numbers.
  content.variants = {
      {"Can", 1.0f, 1.0f, 0.15f, 0.27f},   {"Crate", 1.0f, 1.0f, 0.25f, 0.32f},
      {"Barrel", 1.0f, 2.0f, 0.3f, 0.54f}, {"Car", 1.0f, 6.0f, 0.9f, 0.72f},
      {"Kiosk", 1.0f, 9.0f, 0.9f, 1.16f},  {"Kiosk", 1.35f, 9.0f, 1.24f, 1.57f},
      {"House", 1.0f, 15.0f, 1.6f, 1.98f}, {"House", 1.7f, 15.0f, 2.6f, 3.35f},
  };
  content.growth.sizes = {1.0f, 1.2f, 1.45f, 1.75f, 2.1f, 2.5f, 2.95f, 3.45f, 4.0f};
  content.growth.thresholds = {6, 9, 13, 18, 24, 31, 40, 50, 62};
  content.totalLevels = 20;
  // Bonus levels come on top of the 20 main ones, so building all levels from this content gives
  // 20 + 2 = 22.
  content.bonusIndices = {6, 12};
  return content;
}

TEST(LevelGenLayouts, EveryShapeGivesItsCountSpacedAndCentred) {
  const Shape shapes[] = {Shape::Cluster, Shape::Row, Shape::Ring,  Shape::Pile,
                          Shape::Grid,    Shape::Arc, Shape::Spiral};
  for (Shape shape : shapes) {
    // A count of 1 has no pair to measure, and the centring check below then pins its single spot
    // to the origin.
    for (int count : {1, 2, 7, 30}) {
      SCOPED_TRACE(std::string(ShapeName(shape)) + " x" + std::to_string(count));
      // Seeded afresh for each case, so a failing shape and count can be rerun alone with the same
      // layout.
      engine::Random random(5);
      const float spacing = 0.6f;
      const std::vector<Spot> spots = LayOut(shape, count, spacing, 30.0f, random);
      ASSERT_EQ(static_cast<int>(spots.size()), count);
      glm::vec2 low = spots[0].offset, high = low;
      for (std::size_t i = 0; i < spots.size(); ++i) {
        low = glm::min(low, spots[i].offset);
        high = glm::max(high, spots[i].offset);
        for (std::size_t j = i + 1; j < spots.size(); ++j) {
          EXPECT_GE(glm::distance(spots[i].offset, spots[j].offset), spacing - 1e-3f);
        }
      }
      // What is centred is the bounding box, not the average of the spots: extremes of -1.2 and
      // 1.2 add up to 0 however the spots between them are spread.
      EXPECT_NEAR(low.x + high.x, 0.0f, 1e-3f);
      EXPECT_NEAR(low.y + high.y, 0.0f, 1e-3f);
    }
  }
}

TEST(LevelGenSweep, GrowsStepByStepAndStopsAtTheFirstObjectTooBig) {
  // The start size keeps its default; the out-of-reach case, where nothing is swallowed, expects
  // it to be 1.0.
  Growth growth;
  growth.sizes = {1.0f, 2.0f, 3.0f};
  growth.thresholds = {4, 4, 4};
  struct Case {
    const char* name;
    std::vector<SweptObject> objects;
    bool fitted;
    float finalSize;
    int stuckAt;
  };
  // Each object is its score, then the hole size it needs, taken in list order. In the first case
  // 2 + 2 reaches the threshold of 4 and the hole grows to 2.0, the 1.5 object then fits and its 4
  // points bring 3.0, which takes the 2.5 one. An object that does not fit ends the sweep and its
  // index is stuckAt; -1 means none did.
  const Case cases[] = {
      {"small ones grow the hole into the big one",
       {{2, 0.5f}, {2, 0.5f}, {4, 1.5f}, {1, 2.5f}},
       true,
       3.0f,
       -1},
      {"a big one first is out of reach", {{5, 1.5f}, {2, 0.5f}}, false, 1.0f, 0},
      // Score past a threshold is dropped: one huge object grows the hole by one step only.
      {"one huge value grows one step", {{100, 0.5f}, {1, 2.5f}}, false, 2.0f, 1},
      {"the last step does not grow further", {{4, 0.5f}, {4, 1.5f}, {40, 2.5f}}, true, 3.0f, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SweepResult result = Sweep(growth, c.objects);
    EXPECT_EQ(result.everyObjectFitted, c.fitted);
    EXPECT_FLOAT_EQ(result.finalSize, c.finalSize);
    EXPECT_EQ(result.stuckAt, c.stuckAt);
  }
}

TEST(LevelGenSweep, StartsFromTheStepOfABoughtSize) {
  Growth growth;
  growth.sizes = {1.0f, 2.0f, 3.0f};
  growth.thresholds = {4, 4, 4};
  // Between two steps: 2.2 counts as step 1, whose size is 2.0. The sweep must still begin at 2.2
  // itself, or the 2.1 object below would not fit and its 4 points could not bring the hole to
  // 3.0.
  growth.startSize = 2.2f;
  EXPECT_EQ(growth.StartStep(), 1);
  EXPECT_FLOAT_EQ(Sweep(growth, {{4, 2.1f}}).finalSize, 3.0f);
}

TEST(LevelGenLevels, SameSeedSameTextOtherSeedOtherLevel) {
  const ContentModel content = TestContent();
  const std::string a = LevelJson(content, BuildLevel(content, 7, false, 1));
  EXPECT_EQ(a, LevelJson(content, BuildLevel(content, 7, false, 1)));
  EXPECT_NE(a, LevelJson(content, BuildLevel(content, 7, false, 2)));
}

TEST(LevelGenLevels, EveryLevelIsSoundAndTheSequenceGetsHarder) {
  const ContentModel content = TestContent();
  const std::vector<GeneratedLevel> levels = BuildAllLevels(content, 3);
  ASSERT_EQ(levels.size(), 22u);
  for (const GeneratedLevel& level : levels) {
    SCOPED_TRACE(level.path);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(level.problems.empty()) << level.problems.front();
    const Field& f = level.field;
    const auto& objects = level.layout.objects;
    EXPECT_EQ(static_cast<int>(objects.size()), level.plan.objectCount);
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const Variant& v = content.variants[static_cast<std::size_t>(objects[i].variant)];
      const glm::vec2 p = objects[i].position;
      // Footprints are treated as radii around the position, here widened by the border margin.
      const float edge = v.footprint + f.borderMargin;
      EXPECT_TRUE(p.x - edge >= f.min.x && p.x + edge <= f.max.x && p.y - edge >= f.min.y &&
                  p.y + edge <= f.max.y)
          << v.kind << " at " << p.x << ", " << p.y << " is not well inside the borders";
      EXPECT_GE(glm::distance(p, f.holeStart), f.holeClearRadius + v.footprint);
      for (std::size_t j = i + 1; j < objects.size(); ++j) {
        const Variant& w = content.variants[static_cast<std::size_t>(objects[j].variant)];
        // Each pair is visited once, with 0.01 of overlap allowed for rounding.
        EXPECT_GE(glm::distance(p, objects[j].position), v.footprint + w.footprint - 0.01f);
      }
    }
  }
  const LevelPlan& first = levels.front().plan;
  // Main levels fill indices 0 to 19 and the bonus ones follow, so this is level 20.
  const LevelPlan& last = levels[19].plan;
  EXPECT_EQ(levels.front().path, "Levels/Level_1 Variant");
  EXPECT_EQ(levels[20].path, "Bonus/Level_6 Variant");
  EXPECT_LE(first.largestHoleNeeded, content.growth.startSize);
  // Size index 3 is 1.75, so the last level must need a hole beyond the third growth step from
  // 1.0.
  EXPECT_GT(last.largestHoleNeeded, content.growth.sizes[3]) << "the last level needs growth";
  // Strictly more objects than the level before; bonus levels are left out of the comparison.
  for (int i = 1; i < 20; ++i) {
    EXPECT_GT(levels[static_cast<std::size_t>(i)].plan.objectCount,
              levels[static_cast<std::size_t>(i - 1)].plan.objectCount)
        << "level " << i + 1;
  }
}

TEST(LevelGenLevels, TheTemplateNamesItsInfoFieldAndObstacles) {
  const ContentModel content = TestContent();
  const std::string text = LevelJson(content, BuildLevel(content, 12, true, 1));
  EXPECT_NE(text.find("\"level_info\": \"Bonus\""), std::string::npos);
  EXPECT_NE(text.find("\"field\": { \"left\": -"), std::string::npos);
  EXPECT_NE(text.find("{ \"template\": \"Obstacle/Can\", \"position\": ["), std::string::npos);
  // Matches only a whole zero with a minus sign before a comma; a value such as -0.5 does not trip
  // it.
  EXPECT_EQ(text.find("-0,"), std::string::npos) << "no negative zeros";
}

}  // namespace
}  // namespace level_gen
