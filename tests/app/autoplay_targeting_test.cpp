// Where the autoplay bot steers.

#include "app/autoplay_targeting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

namespace app {
namespace {

SeenHole HoleAt(glm::vec2 p, float scale = 1.0f) {
  SeenHole hole;
  hole.position = p;
  hole.scale = scale;
  hole.reachMin = {-5.5f, -3.5f};
  hole.reachMax = {5.5f, 13.5f};
  return hole;
}

std::vector<SeenObstacle> Pile(std::int64_t firstId, glm::vec2 at, int count, float needs = 0.3f) {
  std::vector<SeenObstacle> out;
  for (int i = 0; i < count; ++i) {
    out.push_back({firstId + i, at + glm::vec2(0.2f * (i % 3), 0.2f * (i / 3)), needs, 1.0f});
  }
  return out;
}

TEST(AutoplayTargeting, GoesForTheBestGroupThatFits) {
  struct Case {
    const char* name;
    std::vector<SeenObstacle> obstacles;
    float holeScale;
    std::optional<glm::vec2> expectedNear;  // empty: no target
  };
  auto both = [](std::vector<SeenObstacle> a, const std::vector<SeenObstacle>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Case cases[] = {
      {"nothing on the field", {}, 1.0f, std::nullopt},
      {"only objects too big for the opening", Pile(1, {2, 2}, 4, 1.2f), 1.0f, std::nullopt},
      {"the same objects once the hole has grown", Pile(1, {2, 2}, 4, 1.2f), 1.5f,
       glm::vec2(2.2f, 2.1f)},
      {"a pile of nine beats one object a little nearer",
       both(Pile(1, {0, 3}, 1), Pile(10, {4, 4}, 9)), 1.0f, glm::vec2(4.2f, 4.2f)},
      {"a lone object next to the hole beats a far pile",
       both(Pile(1, {0, 1}, 1), Pile(10, {0, 40}, 3)), 1.0f, glm::vec2(0.0f, 1.0f)},
      {"a group past the border is aimed at from inside", Pile(1, {7, 2}, 3), 1.0f,
       glm::vec2(5.5f, 2.0f)},
      // Bodies flung by an extreme force: the bot takes what is still on the field.
      {"bodies at no place or far away beside one on the field",
       both(both(Pile(1, {NAN, 2}, 2), Pile(5, {INFINITY, -INFINITY}, 2)),
            both(Pile(9, {3e38f, -3e38f}, 1), Pile(20, {1, 3}, 1))),
       1.0f, glm::vec2(1.0f, 3.0f)},
      {"a group worth nothing is aimed at where it lies",
       {{1, {2, 2}, 0.3f, 0.0f}, {2, {2.2f, 2}, 0.3f, 0.0f}},
       1.0f,
       glm::vec2(2.0f, 2.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto target = ChooseTarget(HoleAt({0, 0}, c.holeScale), c.obstacles, std::nullopt);
    ASSERT_EQ(target.has_value(), c.expectedNear.has_value());
    if (target) {
      EXPECT_LT(glm::distance(target->point, *c.expectedNear), 0.3f);
    }
  }
}

TEST(AutoplayTargeting, KeepsItsTargetUntilAnotherIsClearlyBetter) {
  const SeenHole hole = HoleAt({0, 0});
  std::vector<SeenObstacle> field = Pile(1, {3, 0}, 5);
  const std::vector<SeenObstacle> rival = Pile(10, {-3, 0}, 6);
  field.insert(field.end(), rival.begin(), rival.end());
  const SteerTarget previous{{3.2f, 0.1f}, 1, 0.0f};
  EXPECT_EQ(ChooseTarget(hole, field, previous)->seedId, 1) << "six is not much better than five";

  const std::vector<SeenObstacle> more = Pile(20, {-3, 0.5f}, 9);
  field.insert(field.end(), more.begin(), more.end());
  EXPECT_NE(ChooseTarget(hole, field, previous)->seedId, 1) << "fifteen is";
}

TEST(AutoplayTargeting, TheStickPointsAtTheTargetAndEasesOffNearIt) {
  const SeenHole hole = HoleAt({1, 1});
  const glm::vec2 far = StickToward(hole, {1, 9});
  EXPECT_NEAR(far.x, 0.0f, 1e-5f);
  EXPECT_NEAR(far.y, 1.0f, 1e-5f);
  const glm::vec2 diagonal = StickToward(hole, {-9, -9});
  EXPECT_NEAR(glm::length(diagonal), 1.0f, 1e-5f);
  const glm::vec2 near = StickToward(hole, {1.1f, 1.0f});
  EXPECT_GT(glm::length(near), 0.2f) << "still out of the stick's dead zone";
  EXPECT_LT(glm::length(near), 1.0f);
  EXPECT_EQ(StickToward(hole, {1, 1}), glm::vec2(0.0f));
}

}  // namespace
}  // namespace app
