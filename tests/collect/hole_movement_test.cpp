/*
 * Checks the hole's move as plain arithmetic, without a scene. HoleMoveStep takes a centre, a
 * radius, a direction, a step length and the borders, and returns a displacement. One test checks
 * single steps; the other adds each result to the position until the hole stops.
 */
#include "collect/hole_movement.h"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

namespace {

using vantrel::HoleBorders;
using vantrel::HoleMoveStep;

// Left, right, near, far. With the radius of 0.5 used below, the centre has to stay strictly
// between -4.5 and 4.5 in x, and -3.5 and 9.5 in z.
const HoleBorders kBorders{-5.0f, 5.0f, -4.0f, 10.0f};

TEST(HoleMovementTest, EachAxisMovesOnlyWhileTheRimStaysInside) {
  const glm::vec2 diagonal = glm::normalize(glm::vec2(1.0f, 1.0f));
  struct Case {
    const char* what;
    glm::vec3 position;
    glm::vec2 direction;
    float step;
    glm::vec3 expected;
  };
  // Each axis gets 0.2 * 0.7071, about 0.141: from x = 4.4 the rim would reach 5.041, past the
  // border at 5.
  const float d = diagonal.x * 0.2f;
  const Case cases[] = {
      {"at rest", {0, 0, 0}, {0, 0}, 0.2f, {0, 0, 0}},
      {"free diagonal", {0, 0, 0}, diagonal, 0.2f, {d, 0, d}},
      // Pushing diagonally into the right border: x is dropped, z goes on.
      {"diagonal into the right border", {4.4f, 0, 0}, diagonal, 0.2f, {0, 0, d}},
      {"diagonal into the far border", {0, 0, 9.4f}, diagonal, 0.2f, {d, 0, 0}},
      {"into a corner", {4.4f, 0, 9.4f}, diagonal, 0.2f, {0, 0, 0}},
      {"away from the border", {4.4f, 0, 0}, {-1, 0}, 0.2f, {-0.2f, 0, 0}},
      // Touching the border exactly counts as outside.
      {"onto the left border", {-4.3f, 0, 0}, {-1, 0}, 0.2f, {0, 0, 0}},
      {"onto the near border", {0, 0, -3.3f}, {0, -1}, 0.2f, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const glm::vec3 move = HoleMoveStep(c.position, 0.5f, c.direction, c.step, kBorders);
    EXPECT_NEAR(move.x, c.expected.x, 1e-5f) << c.what;
    EXPECT_EQ(move.y, 0.0f) << c.what;
    EXPECT_NEAR(move.z, c.expected.z, 1e-5f) << c.what;
  }
}

TEST(HoleMovementTest, AHoleDrivenAtABorderStopsShortOfItByAtMostOneStep) {
  for (float step : {0.05f, 0.9f}) {  // 60 fps, and a very low frame rate
    glm::vec3 p(0.0f);
    // 200 steps of 0.05 cover 10 units, more than the 4.5 available, so even the short step meets
    // the border.
    for (int i = 0; i < 200; ++i) p += HoleMoveStep(p, 0.5f, {1, 0}, step, kBorders);
    EXPECT_LT(p.x + 0.5f, kBorders.right) << step;
    EXPECT_GE(p.x + 0.5f + step, kBorders.right) << step;
  }
}

}  // namespace
