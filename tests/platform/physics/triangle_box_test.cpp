#include "platform/physics/detail/triangle_box.h"

#include <gtest/gtest.h>

using engine::physics_detail::TriangleTouchesBox;

namespace {

struct TriangleBoxCase {
  const char* name;
  glm::vec3 a, b, c;
  bool touches;
};

class TriangleBox : public testing::TestWithParam<TriangleBoxCase> {};

// The box from (0, 0, 0) to (1, 1, 1) against triangles placed round it.
TEST_P(TriangleBox, MeetsOnlyWhatReallyOverlaps) {
  const TriangleBoxCase& t = GetParam();
  EXPECT_EQ(TriangleTouchesBox(t.a, t.b, t.c, glm::vec3(0), glm::vec3(1)), t.touches);
  // The same answer whatever corner the triangle starts from.
  EXPECT_EQ(TriangleTouchesBox(t.b, t.c, t.a, glm::vec3(0), glm::vec3(1)), t.touches);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TriangleBox,
    testing::Values(
        TriangleBoxCase{"Inside", {0.2f, 0.5f, 0.2f}, {0.8f, 0.5f, 0.2f}, {0.5f, 0.5f, 0.8f}, true},
        TriangleBoxCase{"CoversTheBox", {-5, 0.5f, -5}, {5, 0.5f, -5}, {0, 0.5f, 5}, true},
        TriangleBoxCase{
            "FlatOnTheTopFace", {0.1f, 1, 0.1f}, {0.9f, 1, 0.1f}, {0.5f, 1, 0.9f}, true},
        TriangleBoxCase{"AboveTheBox", {0, 1.2f, 0}, {1, 1.2f, 0}, {0, 1.2f, 1}, false},
        TriangleBoxCase{"BeyondOneSide", {1.5f, 0, 0}, {3, 0, 0}, {2, 1, 1}, false},
        // A long sliver whose bounding box holds the whole box: its long side passes the
        // corner at (1, 0.5, 0) just outside, then just inside.
        TriangleBoxCase{"SliverPastTheCorner",
                        {-2.0f, 0.5f, -3.5f},
                        {4.2f, 0.5f, 3.5f},
                        {4.2f, 0.5f, -3.5f},
                        false},
        TriangleBoxCase{"SliverThroughTheCorner",
                        {-2.2f, 0.5f, -3.5f},
                        {4.0f, 0.5f, 3.5f},
                        {4.0f, 0.5f, -3.5f},
                        true},
        // Tilted across the corner at (1, 1, 1): its plane x + y + z = k keeps it off the box
        // once k is over 3, though its bounding box holds the corner.
        TriangleBoxCase{"PlaneMissesTheCorner", {3.2f, 0, 0}, {0, 3.2f, 0}, {0, 0, 3.2f}, false},
        TriangleBoxCase{"PlaneCutsTheCorner", {2.8f, 0, 0}, {0, 2.8f, 0}, {0, 0, 2.8f}, true}),
    [](const testing::TestParamInfo<TriangleBoxCase>& p) { return p.param.name; });

}  // namespace
