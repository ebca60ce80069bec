// How quickly the hole swallows what fits: the starting hole driven at full speed in a straight
// line under a row of objects and under a packed block of them. Each object must be under the
// ground soon after the opening's centre passes under its own centre; what does not fit still
// rests on the rim.

#include <fmt/format.h>

#include <limits>
#include <tuple>

#include "collect/collider_fit.h"
#include "game_fixture.h"

namespace collect_test {
namespace {

struct SwallowCase {
  const char* name;
  const char* kind;
  float scale;  // of each object: the block's columns all lie inside the opening's path
  int columns;  // across the hole's path (x)
  int rows;     // along it (z)
  float pitch;  // between neighbouring centres
  int atLeast;  // of columns x rows that must drop in time
};

void PrintTo(const std::tuple<SwallowCase, int>& c, std::ostream* os) {
  *os << std::get<0>(c).name << " at " << std::get<1>(c) << " frames a second";
}

// How long after the opening's centre passes under an object's centre it may still be on top.
constexpr float kMaxDelay = 0.3f;
constexpr float kFirstRowZ = 2.5f;  // far enough for the hole to reach full speed

// The first level with its own objects gone, started: the hole at rest at the origin.
class EmptyFieldTest : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game_.StartGame());
    // An empty field: the level's own objects go.
    for (vantrel::Obstacle* o : game_.Resting()) {
      if (engine::GameObject* root = o->gameObject().parent())
        game_.runtime().scene().Destroy(*root);
    }
    game_.TapStart();
    game_.Frames(2);
  }

  struct Placed {
    engine::Handle<engine::Collider> collider;
    float z = 0.0f;
    float passedAt = -1.0f;   // game seconds when the opening's centre passed under it
    float droppedAt = -1.0f;  // when all of it was below the ground
  };

  Placed Put(const std::string& kind, const glm::vec3& at, float scale) {
    vantrel::Obstacle* o = game_.AddObstacle(kind, at);
    EXPECT_NE(o, nullptr) << kind;
    if (!o) return {};
    o->gameObject().parent()->transform().SetLocalScale(glm::vec3(scale));
    o->IgnoreColl(game_.hole->holeController()->generatedMeshCollider());
    return {engine::Handle<engine::Collider>(
                o->gameObject().GetComponentInChildren<engine::Collider>()),
            at.z};
  }

  float Now() const { return game_.runtime().time().time; }
};

// A case at a frame rate (the physics steps 50 times a second whatever the frames are).
class SwallowTest : public EmptyFieldTest,
                    public testing::WithParamInterface<std::tuple<SwallowCase, int>> {};

TEST_P(SwallowTest, AtFullSpeedWhatFitsDropsAsTheOpeningPasses) {
  const SwallowCase& c = std::get<0>(GetParam());
  std::vector<Placed> placed;
  for (int row = 0; row < c.rows; ++row) {
    for (int column = 0; column < c.columns; ++column) {
      const float x =
          (static_cast<float>(column) - 0.5f * static_cast<float>(c.columns - 1)) * c.pitch;
      placed.push_back(
          Put(c.kind, {x, 0.0f, kFirstRowZ + static_cast<float>(row) * c.pitch}, c.scale));
    }
  }
  game_.Frames(2);  // the new objects settle into the world
  vantrel::HoleController* controller = game_.hole->holeController();
  const float fullSpeed = controller->currentSpeed();
  ASSERT_GT(fullSpeed, 5.0f);

  game_.Steer({0.0f, 1.0f});
  const float lastZ = placed.back().z;
  float previousZ = game_.hole->transform().position().z;
  const float dt = 1.0f / static_cast<float>(std::get<1>(GetParam()));
  for (int frame = 0; frame < 60 * 5; ++frame) {
    game_.runtime().Frame(dt);
    const float holeZ = game_.hole->transform().position().z;
    for (Placed& p : placed) {
      if (p.passedAt < 0.0f && holeZ >= p.z) {
        // Between this frame and the last, in proportion.
        const float share = (p.z - previousZ) / std::max(holeZ - previousZ, 1e-6f);
        p.passedAt = Now() - (1.0f - share) * game_.runtime().time().deltaTime;
      }
      if (p.droppedAt < 0.0f && (!p.collider || p.collider->bounds().max.y < 0.0f)) {
        p.droppedAt = Now();
      }
    }
    previousZ = holeZ;
    if (holeZ > lastZ + 2.0f) break;
  }
  ASSERT_GT(previousZ, lastZ) << "the hole never passed the last object";

  int inTime = 0;
  float worst = 0.0f;
  std::string late;
  for (const Placed& p : placed) {
    const float delay =
        p.droppedAt < 0.0f ? std::numeric_limits<float>::infinity() : p.droppedAt - p.passedAt;
    worst = std::max(worst, delay);
    if (delay <= kMaxDelay) {
      ++inTime;
    } else {
      late += fmt::format(" z={:.2f}:{:.2f}s", p.z, delay);
    }
  }
  EXPECT_GE(inTime, c.atLeast) << inTime << " of " << placed.size() << " dropped within "
                               << kMaxDelay << " s at " << fullSpeed << " units/s; late:" << late;
  RecordProperty("worst_delay_s", std::to_string(worst));
}

INSTANTIATE_TEST_SUITE_P(
    RowsAndBlocks, SwallowTest,
    testing::Combine(testing::Values(SwallowCase{"BottleRow", "Bottle", 1.0f, 1, 10, 0.9f, 9},
                                     SwallowCase{"CrateRow", "Crate", 1.0f, 1, 10, 0.9f, 9},
                                     SwallowCase{"BottleBlock", "Bottle", 0.75f, 5, 5, 0.25f, 23},
                                     SwallowCase{"CrateBlock", "Crate", 0.62f, 5, 5, 0.25f, 23},
                                     // The first level's own block of full-size crates: its side
                                     // columns' centres pass only 0.025 inside the opening's edge,
                                     // and are drawn in from the rim.
                                     SwallowCase{"FirstLevelCrates", "Crate", 1.0f, 3, 3, 0.55f,
                                                 8}),
                     testing::Values(30, 60)),
    [](const testing::TestParamInfo<std::tuple<SwallowCase, int>>& p) {
      return fmt::format("{}At{}fps", std::get<0>(p.param).name, std::get<1>(p.param));
    });

// What fits by the rule of collect/hole_opening.h drops, whether the starting hole stops under
// it or passes under it at full speed; what is plainly wider than the opening rests on the rim
// when the hole stops under it. (Between the two lies the rule's margin: an object a little
// wider than the rule allows may still drop when the hole stops right under it.)
struct FitCase {
  const char* name;
  const char* kind;
  glm::vec3 scale;
  bool fits;
  bool pass;  // drive on under it at full speed rather than stop under it
};

void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.name;
}

class FitTest : public EmptyFieldTest, public testing::WithParamInterface<FitCase> {};

TEST_P(FitTest, WhatFitsDropsAndWhatIsTooWideRestsOnTheRim) {
  const FitCase& c = GetParam();
  const glm::vec3 at(0.0f, 0.0f, 4.0f);
  vantrel::Obstacle* o = game_.AddObstacle(c.kind, at);
  ASSERT_NE(o, nullptr);
  o->gameObject().parent()->transform().SetLocalScale(c.scale);
  o->IgnoreColl(game_.hole->holeController()->generatedMeshCollider());
  engine::Handle<engine::Collider> collider(
      o->gameObject().GetComponentInChildren<engine::Collider>());
  game_.Frames(2);
  const float needed = vantrel::HoleScaleToSwallow(*collider);
  ASSERT_EQ(needed <= game_.hole->transform().localScale().x, c.fits)
      << "the rule says otherwise: a hole of " << needed << " swallows it";
  if (c.pass) {
    game_.Steer({0.0f, 1.0f});
    game_.Seconds(1.2f);
  } else {
    for (int frame = 0; frame < 120; ++frame) {
      const glm::vec3 to = at - game_.hole->transform().position();
      if (glm::length(to) < 0.1f) break;
      game_.Steer(glm::normalize(glm::vec2(to.x, to.z)));
      game_.Frames(1);
    }
    game_.Steer(glm::vec2(0.0f));
    game_.Seconds(2.5f);
  }
  const bool dropped = !collider || collider->bounds().max.y < 0.0f;
  EXPECT_EQ(dropped, c.fits);
  if (!c.fits && collider) {
    EXPECT_GT(collider->bounds().max.y, 0.3f) << "it should rest on the rim, not hang in it";
  }
}

INSTANTIATE_TEST_SUITE_P(
    AtTheEdges, FitTest,
    testing::Values(
        FitCase{"BallOneAcross", "Ball", glm::vec3(2.5f), true, false},
        FitCase{"BallOneAcrossPassed", "Ball", glm::vec3(2.5f), true, true},
        FitCase{"Barrel", "Barrel", glm::vec3(1.0f), true, false},
        FitCase{"BarrelPassed", "Barrel", glm::vec3(1.0f), true, true},
        FitCase{"BenchTipsIn", "Bench", glm::vec3(1.0f), true, false},
        FitCase{"BenchPassed", "Bench", glm::vec3(1.0f), true, true},
        FitCase{"NarrowBoxTipsIn", "Crate", glm::vec3(1.667f, 1.0f, 3.333f), true, false},
        FitCase{"NarrowBoxPassed", "Crate", glm::vec3(1.667f, 1.0f, 3.333f), true, true},
        FitCase{"Tree", "Tree", glm::vec3(1.0f), true, false},
        FitCase{"TreePassed", "Tree", glm::vec3(1.0f), true, true},
        FitCase{"WideBarrel", "Barrel", glm::vec3(2.1f), false, false},
        FitCase{"Car", "Car", glm::vec3(1.0f), false, false},
        FitCase{"Kiosk", "Kiosk", glm::vec3(1.0f), false, false}),
    [](const testing::TestParamInfo<FitCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace collect_test
