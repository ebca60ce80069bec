/*
 * Checks the fitting of a shadow map's volume around the objects that cast shadows. Casters are
 * made from a centre and a size, a fit is computed for an eye point, and the result is tested by
 * projecting points through the matrix. Other tests cover casters out of reach, which must leave
 * the fit untouched, and the decision whether an older volume can still stand in for a fresh one.
 */
#include "platform/render/shadow_frustum.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

ShadowCaster Caster(const glm::vec3& center, const glm::vec3& size) {
  ShadowCaster c;
  c.bounds = Bounds(center, size);
  return c;
}

bool InsideClipVolume(const glm::mat4& m, const glm::vec3& p) {
  const glm::vec4 clip = m * glm::vec4(p, 1.0f);
  // Dividing by w gives normalized coordinates, and a point is inside when x, y and z all lie in
  // -1..1. The slack absorbs rounding, since casters may touch the very edge of a tight fit.
  const glm::vec3 ndc = glm::vec3(clip) / clip.w;
  return glm::all(glm::lessThanEqual(glm::abs(ndc), glm::vec3(1.0f + 1e-4f)));
}

struct DirectionCase {
  const char* name;
  glm::vec3 direction;
};

class ShadowFrustum : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(ShadowFrustum, HoldsEveryCasterWithinReach) {
  const glm::vec3 eye(0.0f, 10.0f, -10.0f);
  const std::vector<ShadowCaster> casters = {Caster({0, 0.5f, 0}, {1, 1, 1}),
                                             Caster({6, 2, 9}, {2, 4, 1}),
                                             Caster({-8, 0, 20}, {20, 0.1f, 20})};
  // The case directions are not all of unit length (Slanted is about 1.16 long), so they are
  // normalized first.
  const auto m = FitShadowFrustum(casters, eye, glm::normalize(GetParam().direction));
  ASSERT_TRUE(m.has_value());
  for (const ShadowCaster& c : casters) {
    const glm::vec3 lo = c.bounds.min(), hi = c.bounds.max();
    for (int corner = 0; corner < 8; ++corner) {
      // The three bits of the corner number choose low or high per axis: corner 5 is binary 101
      // and gives hi.x, lo.y, hi.z.
      const glm::vec3 p(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y,
                        corner & 4 ? hi.z : lo.z);
      EXPECT_TRUE(InsideClipVolume(*m, p)) << p.x << " " << p.y << " " << p.z;
    }
  }
}

// StraightDown runs along the world's y axis, where a view basis built with y as its up vector
// would collapse.
INSTANTIATE_TEST_SUITE_P(Cases, ShadowFrustum,
                         ::testing::Values(DirectionCase{"Slanted", {0.3f, -1.0f, 0.5f}},
                                           DirectionCase{"StraightDown", {0.0f, -1.0f, 0.0f}},
                                           DirectionCase{"Sideways", {1.0f, 0.0f, 0.0f}}),
                         [](const ::testing::TestParamInfo<DirectionCase>& p) {
                           return std::string(p.param.name);
                         });

TEST(ShadowFrustumReach, CastersBeyondReachNeitherCountNorWidenIt) {
  const glm::vec3 eye(0.0f);
  const glm::vec3 down(0.0f, -1.0f, 0.0f);
  const ShadowCaster nearBox = Caster({0, 0, 10}, {1, 1, 1});
  const ShadowCaster farBox = Caster({0, 0, kShadowReach + 10.0f}, {1, 1, 1});
  EXPECT_FALSE(FitShadowFrustum({}, eye, down).has_value());
  // A caster out of reach counts as no caster: the result is empty, just as for an empty list.
  EXPECT_FALSE(FitShadowFrustum({farBox}, eye, down).has_value());

  const auto alone = FitShadowFrustum({nearBox}, eye, down);
  const auto withFar = FitShadowFrustum({nearBox, farBox}, eye, down);
  ASSERT_TRUE(alone && withFar);
  // Exact equality is meant: the far box may not shift the matrix even by a rounding error.
  EXPECT_EQ(*alone, *withFar);
  EXPECT_FALSE(InsideClipVolume(*withFar, farBox.bounds.center));
}

// A map is kept for as long as it holds every caster and is not much wider than a fresh fit.
TEST(ShadowVolumeKept, ServesWhileItHoldsTheCastersAndStaysAboutAsFine) {
  const glm::vec3 eye(0.0f, 10.0f, -10.0f);
  const std::vector<ShadowCaster> field = {Caster({-5, 0.5f, -5}, {1, 1, 1}),
                                           Caster({5, 0.5f, 5}, {1, 1, 1})};
  const auto kept = FitShadowVolume(field, eye);
  ASSERT_TRUE(kept);
  struct Case {
    const char* name;
    glm::vec3 moved;  // the second caster's new centre
    bool serves;
  };
  // The two refusals have different causes. At (9, 0.5, 9) the box leaves the kept volume; at the
  // first caster's place it is still inside, but a fresh fit would be so much smaller that the
  // kept map is too coarse.
  const Case cases[] = {
      {"unmoved", {5, 0.5f, 5}, true},
      {"moved a little inwards", {4, 0.5f, 4.5f}, true},
      {"sunk into the ground", {5, -0.5f, 5}, true},
      {"gone past the edge", {9, 0.5f, 9}, false},
      {"moved to the first, the fit shrinks", {-5, 0.5f, -5}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<ShadowCaster> now = field;
    now[1] = Caster(c.moved, {1, 1, 1});
    const auto fitted = FitShadowVolume(now, eye);
    ASSERT_TRUE(fitted);
    EXPECT_EQ(ShadowVolumeServes(*kept, *fitted), c.serves);
  }
}

}  // namespace
}  // namespace engine
