/*
 * Polygon paths are turned into flat ground meshes, first by calling TessellatePolygon directly
 * and then through a PolygonCollider2D that places its paths by its transform. Helpers build the
 * paths and measure the mesh by its area and by the points it covers, so most checks hold for any
 * valid choice of triangles. Filling follows the odd rule: a point is ground when it lies inside
 * an odd number of paths. Bad input is expected to give a message along with whatever can still be
 * filled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <limits>

#include "platform/physics/polygon_collider_2d.h"
#include "platform/physics/polygon_tessellator.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

using engine::MeshData;
using engine::PolygonPaths;
using engine::TessellatePolygon;

namespace {

// Corners run counter-clockwise from the lowest x and y, so index 0 and index 2 are opposite
// corners. The side is twice half: a half of 10 gives an area of 400.
std::vector<glm::vec2> Square(glm::vec2 center, float half) {
  return {center + glm::vec2(-half, -half), center + glm::vec2(half, -half),
          center + glm::vec2(half, half), center + glm::vec2(-half, half)};
}

// The points lie on the circle, so the polygon is slightly smaller than the true disc. The first
// point is not repeated at the end; the path closes by itself.
std::vector<glm::vec2> Circle(glm::vec2 center, float radius, int sides) {
  std::vector<glm::vec2> out;
  for (int i = 0; i < sides; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
    out.push_back(center + radius * glm::vec2(std::cos(a), std::sin(a)));
  }
  return out;
}

glm::vec3 Corner(const MeshData& m, std::size_t t, int k) {
  return m.positions[m.indices[3 * t + static_cast<std::size_t>(k)]];
}

// Area as seen from above; every triangle must face up.
float UpwardArea(const MeshData& m) {
  float area = 0.0f;
  for (std::size_t t = 0; t < m.triangleCount(); ++t) {
    // For a flat triangle the cross product's y is twice the signed area, positive when it faces
    // up. A triangle facing down fails the check and also lowers the sum.
    const glm::vec3 n =
        glm::cross(Corner(m, t, 1) - Corner(m, t, 0), Corner(m, t, 2) - Corner(m, t, 0));
    EXPECT_GT(n.y, 0.0f) << "triangle " << t << " faces down";
    area += 0.5f * n.y;
  }
  return area;
}

// Drops the height and looks for a triangle that has p on the same side of its three edges. Either
// winding is accepted, and a point exactly on an edge counts as covered.
bool Covers(const MeshData& m, glm::vec2 p) {
  auto side = [](glm::vec2 a, glm::vec2 b, glm::vec2 q) {
    return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
  };
  for (std::size_t t = 0; t < m.triangleCount(); ++t) {
    const glm::vec2 a(Corner(m, t, 0).x, Corner(m, t, 0).z);
    const glm::vec2 b(Corner(m, t, 1).x, Corner(m, t, 1).z);
    const glm::vec2 c(Corner(m, t, 2).x, Corner(m, t, 2).z);
    const float d0 = side(a, b, p), d1 = side(b, c, p), d2 = side(c, a, p);
    if ((d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0)) return true;
  }
  return false;
}

TEST(TessellatePolygon, GroundWithHoleLiesFlatFacingUp) {
  const auto result = TessellatePolygon({Square({0, 0}, 10), Circle({2, 3}, 1.5f, 32)});
  ASSERT_TRUE(result.ok()) << result.error;
  const MeshData& m = result.mesh;
  ASSERT_FALSE(m.empty());
  ASSERT_EQ(m.normals.size(), m.positions.size());
  for (std::size_t i = 0; i < m.positions.size(); ++i) {
    EXPECT_EQ(m.positions[i].y, 0.0f);
    EXPECT_EQ(m.normals[i], glm::vec3(0, 1, 0));
  }
  // Area of the 32-sided polygon, not of the circle: 36 * sin(2 pi / 32) is about 7.02, while the
  // disc has 7.07. That gap is far wider than the tolerance below.
  const float hole = 0.5f * 32 * 1.5f * 1.5f * std::sin(glm::two_pi<float>() / 32);
  EXPECT_NEAR(UpwardArea(m), 400.0f - hole, 1e-3f);
  // Plane y became world z: the hole is at x 2, z 3.
  EXPECT_FALSE(Covers(m, {2, 3}));
  EXPECT_TRUE(Covers(m, {4, 1}));
  EXPECT_TRUE(Covers(m, {-8, -8}));
  // Few enough triangles to go without a search tree.
  EXPECT_LE(m.triangleCount(), 64u);
}

// Bodies at the rim test the triangles around them: those that touch the hole stay within
// about a hole's size of it instead of reaching to the ground's far corners.
TEST(TessellatePolygon, TrianglesAtTheRimAreShort) {
  const auto result = TessellatePolygon({Square({0, 0}, 10), Circle({2, 3}, 1.5f, 40)});
  ASSERT_TRUE(result.ok()) << result.error;
  const MeshData& m = result.mesh;
  for (std::size_t t = 0; t < m.triangleCount(); ++t) {
    bool atRim = false;
    float longest = 0.0f;
    for (int k = 0; k < 3; ++k) {
      const glm::vec3 p = Corner(m, t, k);
      // A corner belongs to the hole when it lies 1.5 from the hole's centre, measured in the x, z
      // plane.
      atRim |= std::abs(glm::distance(glm::vec2(p.x, p.z), glm::vec2(2, 3)) - 1.5f) < 1e-3f;
      longest = std::max(longest, glm::distance(p, Corner(m, t, (k + 1) % 3)));
    }
    if (atRim) {
      // Even the nearest ground corner, (10, 10), is 10.6 from the hole's centre and so at least
      // 9.1 from its rim: a rim triangle that uses any ground corner fails here.
      EXPECT_LE(longest, 6.0f) << "triangle " << t;
    }
  }
}

// Whatever way the ground is filled, it is the same ground: a rectangle given with a fifth
// point on one side takes the general way, and both must cover the same points.
struct GroundCase {
  const char* name;
  std::vector<glm::vec2> hole;
};

class TessellateGroundBothWays : public testing::TestWithParam<GroundCase> {};

// Takes its own copy of the path and turns a counter-clockwise hole clockwise; the winding must
// not change what is cut out.
std::vector<glm::vec2> Reversed(std::vector<glm::vec2> path) {
  std::reverse(path.begin(), path.end());
  return path;
}

std::vector<glm::vec2> Rotated45(std::vector<glm::vec2> path, glm::vec2 centre) {
  const float c = std::cos(glm::quarter_pi<float>()), s = std::sin(glm::quarter_pi<float>());
  for (glm::vec2& p : path) {
    const glm::vec2 d = p - centre;
    p = centre + glm::vec2(c * d.x - s * d.y, s * d.x + c * d.y);
  }
  return path;
}

TEST_P(TessellateGroundBothWays, CoverTheSamePoints) {
  const std::vector<glm::vec2> ground = {{-6, -4}, {6, -4}, {6, 14}, {-6, 14}};
  // The extra point (0, -4) lies on the bottom side, so the outline is the same and only the
  // number of points differs.
  const std::vector<glm::vec2> groundWithSidePoint = {
      {-6, -4}, {0, -4}, {6, -4}, {6, 14}, {-6, 14}};
  const auto quick = TessellatePolygon({ground, GetParam().hole});
  const auto general = TessellatePolygon({groundWithSidePoint, GetParam().hole});
  ASSERT_TRUE(quick.ok()) << quick.error;
  ASSERT_TRUE(general.ok()) << general.error;
  // Equal areas alone would not notice a hole of the right size in the wrong place; the grid of
  // points below does.
  EXPECT_NEAR(UpwardArea(quick.mesh), UpwardArea(general.mesh), 1e-3f);
  int differ = 0;
  for (int ix = 0; ix < 97; ++ix) {
    for (int iz = 0; iz < 143; ++iz) {
      // Samples run from about -5.94 to 5.94 in x and -3.94 to 13.85 in z, inside the ground. The
      // uneven start and step make it unlikely that one falls exactly on an edge, where rounding
      // could make the two meshes disagree.
      const glm::vec2 p(-6.0f + 0.0617f + 0.1237f * ix, -4.0f + 0.0571f + 0.1253f * iz);
      if (Covers(quick.mesh, p) != Covers(general.mesh, p)) ++differ;
    }
  }
  EXPECT_EQ(differ, 0);
}

// The holes vary in winding, size, shape and closeness to the sides. The one in the far corner
// stays 0.125 away from two sides, and the touching one has its leftmost point on the side at x
// -6.
INSTANTIATE_TEST_SUITE_P(
    Holes, TessellateGroundBothWays,
    testing::Values(GroundCase{"Middle", Circle({0, 0}, 0.575f, 40)},
                    GroundCase{"Clockwise", Reversed(Circle({1.3f, 5.2f}, 0.9f, 40))},
                    GroundCase{"GrownHole", Circle({0, 5}, 3.4f, 40)},
                    GroundCase{"NearTheLeftEdge", Circle({-5.2f, 2}, 0.575f, 40)},
                    GroundCase{"InTheFarCorner", Circle({5.3f, 13.3f}, 0.575f, 40)},
                    GroundCase{"TouchingTheEdge", Circle({-5.0f, 0}, 1.0f, 40)},
                    GroundCase{"Triangle", {{0, 0}, {2, 0}, {1, 1.5f}}},
                    GroundCase{"Diamond", Rotated45(Square({2, 7}, 1), {2, 7})},
                    GroundCase{"Concave", {{0, 0}, {2, 0}, {2, 2}, {1, 0.5f}, {0, 2}}}),
    [](const testing::TestParamInfo<GroundCase>& p) { return p.param.name; });

TEST(TessellatePolygon, HoleAcrossTheEdgeTurnsItsOutsidePartIntoGround) {
  // A 2x2 hole centred on the ground's right edge: the half inside is cut out, and with the odd
  // rule the half outside is filled.
  const auto result = TessellatePolygon({Square({0, 0}, 10), Square({10, 0}, 1)});
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_NEAR(UpwardArea(result.mesh), 400.0f - 2.0f + 2.0f, 1e-3f);
  // x 9.5 is inside both squares, an even count, so it is empty; 10.5 is inside the small one only
  // and 8.5 inside the large one only, so both are filled.
  EXPECT_FALSE(Covers(result.mesh, {9.5f, 0}));
  EXPECT_TRUE(Covers(result.mesh, {10.5f, 0}));
  EXPECT_TRUE(Covers(result.mesh, {8.5f, 0}));
}

TEST(TessellatePolygon, SelfCrossingPathFillsItsOddRegions) {
  // A bow tie: two triangles meeting where the path crosses itself.
  const auto result = TessellatePolygon({{{0, 0}, {2, 2}, {2, 0}, {0, 2}}});
  ASSERT_TRUE(result.ok()) << result.error;
  // The path crosses itself at (1, 1), which is not among the given points: two triangles suffice
  // only if the crossing becomes a corner. Each has base 2 and height 1, so area 1.
  EXPECT_EQ(result.mesh.triangleCount(), 2u);
  EXPECT_NEAR(UpwardArea(result.mesh), 2.0f, 1e-4f);
  EXPECT_TRUE(Covers(result.mesh, {0.2f, 1.0f}));
  EXPECT_FALSE(Covers(result.mesh, {1.0f, 0.2f}));
}

struct BadInput {
  const char* name;
  PolygonPaths paths;
  float area;             // what is still filled
  const char* errorPart;  // expected in the message
};

class TessellateBadInput : public testing::TestWithParam<BadInput> {};

TEST_P(TessellateBadInput, GivesAMessageAndWhatCanBeFilled) {
  const BadInput& c = GetParam();
  const auto result = TessellatePolygon(c.paths);
  EXPECT_NE(result.error.find(c.errorPart), std::string::npos) << result.error;
  // Zero is written as such in the cases, so the exact comparison is sound. It asks for a mesh
  // with nothing in it, not one made of flattened triangles.
  if (c.area == 0.0f) {
    EXPECT_TRUE(result.mesh.empty());
  } else {
    EXPECT_NEAR(UpwardArea(result.mesh), c.area, 1e-3f);
  }
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A path with too few points is left out and the rest is still filled, here 2 x 2 = 4. A
// coordinate that is not finite leaves nothing filled, even when another path is sound. Two equal
// squares cancel out, as each point inside is counted twice.
INSTANTIATE_TEST_SUITE_P(
    Degenerate, TessellateBadInput,
    testing::Values(
        BadInput{"TwoPointHoleIsLeftOut", {Square({0, 0}, 1), {{0, 0}, {1, 1}}}, 4.0f, "path 1"},
        BadInput{"LonePoint", {{{3, 3}}}, 0.0f, "path 0"},
        BadInput{"ZeroArea", {{{0, 0}, {1, 1}, {2, 2}, {3, 3}}}, 0.0f, "no area"},
        BadInput{"RepeatedPoint", {{{1, 1}, {1, 1}, {1, 1}}}, 0.0f, "no area"},
        BadInput{"HoleCoversAll", {Square({0, 0}, 1), Square({0, 0}, 1)}, 0.0f, "no area"},
        BadInput{"NaN", {Square({0, 0}, 1), {{0, 0}, {kNaN, 1}, {1, 0}}}, 0.0f, "path 1 point 1"},
        BadInput{"Infinite", {{{0, 0}, {kInf, 0}, {1, 1}}}, 0.0f, "not a finite"},
        BadInput{"NoPaths", {}, 0.0f, ""}),
    [](const testing::TestParamInfo<BadInput>& p) { return p.param.name; });

class PolygonColliderTest : public testing::Test {
 protected:
  // Must stay ahead of the two references below, which are initialised from it in order of
  // declaration.
  engine::Runtime runtime_;
  engine::GameObject& go_ = runtime_.scene().CreateObject("hole2D");
  engine::PolygonCollider2D& polygon_ = go_.AddComponent<engine::PolygonCollider2D>();
  std::vector<std::string> messages_;

  void SetUp() override {
    engine::log::SetSink(
        [this](engine::log::Level, std::string_view m) { messages_.emplace_back(m); });
  }
  // The sink holds a pointer to this fixture and writes into messages_, which is destroyed before
  // runtime_. It has to be removed while both still exist.
  void TearDown() override { engine::log::SetSink({}); }
};

TEST_F(PolygonColliderTest, PathsArePlacedThroughTheTransform) {
  polygon_.SetPathCount(1);
  polygon_.SetPath(0, Square({0, 0}, 1));
  go_.transform().SetPosition({5, 2, 0});  // the plane point (5, 2), world x 5, z 2
  go_.transform().SetLocalScale({0.5f, 2.0f, 1.0f});
  const auto placed = polygon_.PlacedPath(0);
  ASSERT_EQ(placed.size(), 4u);
  // Scale comes before position: -1 * 0.5 + 5 = 4.5 and -1 * 2 + 2 = 0. These values are exact in
  // float, so plain equality works.
  EXPECT_EQ(placed[0], glm::vec2(4.5f, 0.0f));
  EXPECT_EQ(placed[2], glm::vec2(5.5f, 4.0f));
  const MeshData mesh = polygon_.MakeMesh();
  EXPECT_NEAR(UpwardArea(mesh), 4.0f, 1e-4f);
  // The unscaled square also has area 4, so the area cannot show a forgotten scale. This point
  // can: without the scale the square would end at z 3.
  EXPECT_TRUE(Covers(mesh, {5.0f, 3.5f}));
  EXPECT_TRUE(polygon_.lastError().empty());
}

TEST_F(PolygonColliderTest, BadIndexOrPathIsReportedNotFatal) {
  polygon_.SetPathCount(2);
  polygon_.SetPath(0, Square({0, 0}, 10));
  // Only paths 0 and 1 exist. The call must log one message and leave path 0 as it was, as the
  // area of 400 below confirms.
  polygon_.SetPath(5, Square({0, 0}, 1));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("path 5"), std::string::npos);
  EXPECT_TRUE(polygon_.GetPath(5).empty());

  polygon_.SetPath(1, {{0, 0}, {1, 0}});
  EXPECT_NEAR(UpwardArea(polygon_.MakeMesh()), 400.0f, 1e-3f);
  polygon_.MakeMesh();  // the same problem again is not logged again
  EXPECT_EQ(messages_.size(), 2u);
  EXPECT_NE(messages_[1].find("hole2D"), std::string::npos);
  EXPECT_NE(polygon_.lastError().find("path 1"), std::string::npos);
}

}  // namespace
