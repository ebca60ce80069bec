// Where the autoplay bot steers.

#include "app/autoplay_targeting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace app {
namespace {

// Checks which group of obstacles ChooseTarget steers the hole to and how StickToward turns a
// point into a stick deflection. HoleAt and Pile build the scenes as plain values, so no game has
// to run. Small scenes with a known answer come first, then the pull of a previous target, then
// large scatters where ChooseByEveryPair serves as the reference for the result.
SeenHole HoleAt(glm::vec2 p, float scale = 1.0f) {
  SeenHole hole;
  hole.position = p;
  hole.scale = scale;
  hole.reachMin = {-5.5f, -3.5f};
  hole.reachMax = {5.5f, 13.5f};
  return hole;
}

// Lays the objects in rows of three, 0.2 apart, each worth 1, with consecutive ids from firstId.
// Piles that share a field need id ranges that don't overlap, since a target is known by its
// seed's id.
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
  // With the score of ChooseByEveryPair, the nine at a distance of 5.9 get 9 / 2.49 = 3.6 against
  // 1 / 1.75 = 0.57 for the single object. The far pile is measured to its point clamped to y =
  // 13.5, which gives 3 / 4.4 = 0.69, still less than the lone object's 1 / 1.25 = 0.8.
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
      // The tolerance allows for rough expected points: the pile of four really centres on (2.15,
      // 2.05).
      EXPECT_LT(glm::distance(target->point, *c.expectedNear), 0.3f);
    }
  }
}

TEST(AutoplayTargeting, KeepsItsTargetUntilAnotherIsClearlyBetter) {
  const SeenHole hole = HoleAt({0, 0});
  std::vector<SeenObstacle> field = Pile(1, {3, 0}, 5);
  const std::vector<SeenObstacle> rival = Pile(10, {-3, 0}, 6);
  field.insert(field.end(), rival.begin(), rival.end());
  // The previous target's seed must still be in the field. By the score of ChooseByEveryPair, its
  // five objects get about 2.8 and the six rivals 3.5, too small a lead to switch; with nine more
  // beside them the rivals reach about 8.8.
  const SteerTarget previous{{3.2f, 0.1f}, 1, 0.0f};
  EXPECT_EQ(ChooseTarget(hole, field, previous)->seedId, 1) << "six is not much better than five";

  const std::vector<SeenObstacle> more = Pile(20, {-3, 0.5f}, 9);
  field.insert(field.end(), more.begin(), more.end());
  EXPECT_NE(ChooseTarget(hole, field, previous)->seedId, 1) << "fifteen is";
}

// Every group worked out the slow way, each fitting object against every other one: the bot's
// cells must find the same neighbours wherever the groups lie (across cell borders, on them, at
// negative coordinates), so it picks the same seed at the same score.
std::optional<SteerTarget> ChooseByEveryPair(const SeenHole& hole,
                                             const std::vector<SeenObstacle>& obstacles) {
  // The radius has to match the one ChooseTarget groups by, or the two would sum different
  // neighbours: 1.5 at scale 1, 3.6 at scale 3.
  const float radius = std::max(1.5f, 1.2f * hole.scale);
  std::optional<SteerTarget> best;
  for (const SeenObstacle& seed : obstacles) {
    if (!Fits(hole, seed)) continue;
    float value = 0.0f;
    glm::vec2 weighted{0.0f};
    for (const SeenObstacle& o : obstacles) {
      if (!Fits(hole, o) || glm::distance(o.position, seed.position) > radius) continue;
      value += o.value;
      weighted += o.value * o.position;
    }
    // A group worth nothing has no weighted centre; the seed's own position avoids dividing by
    // zero.
    const glm::vec2 centre = value > 0.0f ? weighted / value : seed.position;
    const glm::vec2 point = glm::clamp(centre, hole.reachMin, hole.reachMax);
    // The distance is taken to the clamped point, where the hole can really go; 4 units away
    // halves a group's worth.
    const float score = value / (1.0f + glm::distance(hole.position, point) / 4.0f);
    // Ties are common, as seeds close together gather the same group. The lowest id wins, so the
    // order of the obstacles doesn't matter.
    if (!best || score > best->score || (score == best->score && seed.id < best->seedId)) {
      best = SteerTarget{point, seed.id, score};
    }
  }
  return best;
}

TEST(AutoplayTargeting, FindsTheSameGroupsAsComparingEveryPair) {
  struct Case {
    const char* name;
    glm::vec2 holeAt;
    float holeScale;
    glm::vec2 origin;  // where the scatter starts
    float step;        // spacing of the scatter
  };
  const Case cases[] = {
      {"a scatter round the origin", {0, 0}, 1.0f, {-6, -6}, 0.37f},
      {"objects on the cell borders", {1, -2}, 1.0f, {-4.5f, -4.5f}, 0.75f},
      {"far from the origin at negative coordinates", {-40, -60}, 1.0f, {-45, -65}, 0.41f},
      {"a grown hole with wide cells", {2, 3}, 3.0f, {-8, -8}, 0.53f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SeenHole hole = HoleAt(c.holeAt, c.holeScale);
    // HoleAt's bounds are fixed field coordinates that don't move with the hole. Left in place,
    // they would clamp the centres of the far scatter to the border and hide differences between
    // them.
    hole.reachMin = glm::vec2(-1e9f);
    hole.reachMax = glm::vec2(1e9f);
    std::vector<SeenObstacle> field;
    std::uint32_t mix = 12345u;  // a fixed pseudo-random pattern of values and sizes
    for (int row = 0; row < 24; ++row) {
      for (int col = 0; col < 24; ++col) {
        mix = mix * 1664525u + 1013904223u;
        if (mix % 5 == 0) continue;  // gaps, so that the groups differ
        // About one object in four is too big for the hole and must count neither as a seed nor as
        // a neighbour.
        const float needs = (mix >> 8) % 4 == 0 ? 2.0f * c.holeScale : 0.3f;
        const float value = 0.5f + static_cast<float>((mix >> 12) % 7);
        field.push_back({row * 100 + col, c.origin + c.step * glm::vec2(col, row), needs, value});
      }
    }
    const auto fast = ChooseTarget(hole, field, std::nullopt);
    const auto slow = ChooseByEveryPair(hole, field);
    ASSERT_TRUE(fast && slow);
    EXPECT_EQ(fast->seedId, slow->seedId);
    // The tolerance is relative because adding the same values in another order can round
    // differently.
    EXPECT_NEAR(fast->score, slow->score, 1e-4f * slow->score);
    EXPECT_LT(glm::distance(fast->point, slow->point), 1e-4f);
  }
}

TEST(AutoplayTargeting, TheStickPointsAtTheTargetAndEasesOffNearIt) {
  const SeenHole hole = HoleAt({1, 1});
  const glm::vec2 far = StickToward(hole, {1, 9});
  EXPECT_NEAR(far.x, 0.0f, 1e-5f);
  EXPECT_NEAR(far.y, 1.0f, 1e-5f);
  const glm::vec2 diagonal = StickToward(hole, {-9, -9});
  EXPECT_NEAR(glm::length(diagonal), 1.0f, 1e-5f);
  // Only 0.1 away, the stick must be eased but still strong enough to move the hole.
  const glm::vec2 near = StickToward(hole, {1.1f, 1.0f});
  EXPECT_GT(glm::length(near), 0.2f) << "still out of the stick's dead zone";
  EXPECT_LT(glm::length(near), 1.0f);
  // On the target there is no direction to normalize; the result must be exactly zero, not NaN.
  EXPECT_EQ(StickToward(hole, {1, 1}), glm::vec2(0.0f));
}

}  // namespace
}  // namespace app
