/*
 * Swaps the mesh of a static ground while bodies lie on it, and checks that those losing their
 * support fall while the others are left undisturbed. Cut turns two outlines into a mesh and hands
 * it to the collider, and the next step has to act on it. Later cases cover empty and broken
 * meshes, then run the same body and query checks on a small and a large grid.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "physics_fixture.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"

using engine::Rigidbody;
using testing_physics::PhysicsTest;

namespace {

std::vector<glm::vec2> Circle(glm::vec2 center, float radius) {
  std::vector<glm::vec2> out;
  // The points start at angle 0 and do not repeat the first one at the end; the path closes by
  // itself.
  for (int i = 0; i < 32; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / 32.0f;
    out.push_back(center + radius * glm::vec2(std::cos(a), std::sin(a)));
  }
  return out;
}

// The collect phase's ground: a 20 x 20 outline with the hole's outline as a second path, made
// into the mesh of a static mesh collider.
class GroundCutTest : public PhysicsTest {
 protected:
  // These members are initialised in the order they are declared, and the two components are added
  // to ground_, so it has to stay first.
  engine::GameObject& ground_ = Make("cut ground", {0, 0, 0});
  engine::PolygonCollider2D& outline_ = ground_.AddComponent<engine::PolygonCollider2D>();
  engine::MeshCollider& mesh_ = ground_.AddComponent<engine::MeshCollider>();

  // The assertion needs a void function and leaves only Cut when it fails; the calling test
  // carries on.
  void Cut(glm::vec2 hole, float radius = 1.5f) {
    outline_.SetPathCount(2);
    outline_.SetPath(0, {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}});
    outline_.SetPath(1, Circle(hole, radius));
    ASSERT_TRUE(mesh_.SetMesh(outline_.MakeMesh()));
  }

  float Height(const Rigidbody& body) const { return body.transform().position().y; }
};

TEST_F(GroundCutTest, SleepingBallFallsWhenTheHoleMovesUnderIt) {
  Cut({-5, -5});
  Rigidbody& ball = Ball("ball", {3, 0.35f, 3}, 0.3f);
  Steps(200);
  ASSERT_TRUE(ball.IsSleeping());
  EXPECT_NEAR(Height(ball), 0.3f, 0.02f);
  // The hole slides over, re-cut every step as the game does.
  for (int i = 1; i <= 40; ++i) {
    // The centre moves 0.2 along each axis per step, and the last round, 40 / 40, puts it exactly
    // under the ball at (3, 3).
    Cut(glm::mix(glm::vec2(-5, -5), glm::vec2(3, 3), static_cast<float>(i) / 40.0f));
    world_.Step();
  }
  Steps(30);
  EXPECT_LT(Height(ball), -1.0f);
}

TEST_F(GroundCutTest, AwakeBallDoesNotFloatOnStaleContacts) {
  Cut({-5, -5});
  Rigidbody& ball = Ball("ball", {0, 0.6f, 0}, 0.3f);
  Steps(25);  // landed, still awake
  ASSERT_FALSE(ball.IsSleeping());
  Cut({0, 0});
  // Fifteen free steps drop the ball 9.81 * 0.0004 * 120 = 0.47 m, from 0.3 to about -0.17. Held
  // up for two of them, it would only reach about -0.06 and miss the bound.
  Steps(15);
  EXPECT_LT(Height(ball), -0.1f);  // falling freely from the first step on
}

TEST_F(GroundCutTest, HoleAcrossTheEdgeLeavesGroundOutsideTheEdge) {
  // The hole spans x from 8.5 to 11.5 and the ground ends at 10. What lies in exactly one of the
  // two outlines is ground, so the part of the circle beyond the edge becomes solid: 10.8 holds,
  // 9.2 is open, and 12.2 is in neither.
  Cut({10, 0});
  Rigidbody& outside = Ball("outside", {10.8f, 0.35f, 0}, 0.3f);  // in the hole, off the ground
  Rigidbody& inside = Ball("inside", {9.2f, 0.35f, 0}, 0.3f);     // in the hole, on the ground
  Rigidbody& beyond = Ball("beyond", {12.2f, 0.35f, 0}, 0.3f);    // past both
  Steps(60);
  EXPECT_NEAR(Height(outside), 0.3f, 0.02f);
  EXPECT_LT(Height(inside), -1.0f);
  EXPECT_LT(Height(beyond), -1.0f);
}

TEST_F(GroundCutTest, SwapsFarAwayLeaveRestingBodiesAlone) {
  Cut({-6, -6});
  std::vector<Rigidbody*> balls;
  for (int i = 0; i < 5; ++i)
    balls.push_back(&Ball(fmt::format("ball{}", i), {2.0f * i, 0.35f, 4}, 0.3f));
  Steps(200);
  std::vector<glm::vec3> rest;
  for (Rigidbody* b : balls) {
    ASSERT_TRUE(b->IsSleeping());
    rest.push_back(b->transform().position());
  }
  for (int i = 0; i < 50; ++i) {
    // The hole creeps from x = -6 to -5.02 and never comes near the balls at z = 4, yet the
    // collider they rest on gets a new mesh each time.
    Cut({-6.0f + 0.02f * i, -6});
    world_.Step();
  }
  for (std::size_t i = 0; i < balls.size(); ++i) {
    EXPECT_TRUE(balls[i]->IsSleeping());
    EXPECT_EQ(balls[i]->transform().position(), rest[i]);
  }
  // Cutting right under one of them drops that one only; its neighbours stay asleep.
  Cut({4, 4});
  Steps(30);
  for (std::size_t i = 0; i < balls.size(); ++i) {
    // Ball 2 lies at (4, 4), the middle of the new hole. Its neighbours are 2 m away, half a metre
    // outside the radius of 1.5.
    if (i == 2) {
      EXPECT_LT(balls[i]->transform().position().y, -0.5f);
    } else {
      EXPECT_TRUE(balls[i]->IsSleeping());
      EXPECT_EQ(balls[i]->transform().position(), rest[i]);
    }
  }
}

TEST_F(GroundCutTest, EmptyOrBrokenMeshes) {
  Rigidbody& ball = Ball("ball", {0, 0.35f, 0}, 0.3f);
  mesh_.SetMesh(engine::MeshData{});  // no mesh: nothing to stand on
  Steps(10);
  EXPECT_LT(Height(ball), 0.3f);
  EXPECT_FALSE(mesh_.isInWorld());

  ball.transform().SetPosition({0, 0.35f, 3});
  // Moving a dynamic body keeps its velocity, so the speed from the fall has to be cleared by
  // hand.
  ball.SetVelocity({0, 0, 0});
  Cut({-5, -5});
  EXPECT_TRUE(mesh_.isInWorld());

  std::vector<std::string> messages;
  engine::log::SetSink([&](engine::log::Level, std::string_view m) { messages.emplace_back(m); });
  engine::MeshData broken = *mesh_.mesh();
  // Works on a copy of the current mesh in which just the last index is out of range; one bad
  // entry must be enough to refuse the whole mesh.
  broken.indices.back() = 9999;
  EXPECT_FALSE(mesh_.SetMesh(broken));
  engine::log::SetSink({});
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("cut ground"), std::string::npos);
  EXPECT_NE(messages[0].find("9999"), std::string::npos);
  Steps(60);
  EXPECT_NEAR(Height(ball), 0.3f, 0.02f);  // the previous mesh still holds it
}

// A flat square mesh of cells x cells quads: small ones are searched triangle by triangle,
// large ones through a tree; both must behave the same.
engine::MeshData Grid(int cells, float size) {
  engine::MeshData mesh;
  const float step = size / static_cast<float>(cells);
  for (int z = 0; z <= cells; ++z) {
    for (int x = 0; x <= cells; ++x)
      mesh.positions.emplace_back(-size / 2 + step * x, 0.0f, -size / 2 + step * z);
  }
  for (int z = 0; z < cells; ++z) {
    for (int x = 0; x < cells; ++x) {
      // Vertices are stored row by row, cells + 1 to a row. With 2 cells a row has 3, so the cell
      // at x = 0, z = 1 starts at vertex 3 and the vertex across from it in z is 6.
      const auto i = static_cast<std::uint32_t>(z * (cells + 1) + x);
      const auto row = static_cast<std::uint32_t>(cells + 1);
      // Both triangles are wound so that their normals point up, which the raycast below checks.
      mesh.indices.insert(mesh.indices.end(), {i, i + row, i + 1, i + 1, i + row, i + row + 1});
    }
  }
  return mesh;
}

class MeshSizeTest : public PhysicsTest, public testing::WithParamInterface<int> {};

TEST_P(MeshSizeTest, HoldsBodiesAndAnswersQueries) {
  auto& mesh = Make("mesh", {0, 1, 0}).AddComponent<engine::MeshCollider>();
  ASSERT_TRUE(mesh.SetMesh(Grid(GetParam(), 20.0f)));
  // The ball starts away from the grid lines of both sizes, so it comes down inside a triangle and
  // not on an edge.
  Rigidbody& ball = Ball("ball", {1.3f, 2.5f, -2.7f}, 0.3f);
  Obstacle("box", {-4.1f, 2.0f, 3.3f}, false);
  Steps(80);
  EXPECT_NEAR(ball.transform().position().y, 1.3f, 0.02f);
  EXPECT_NEAR(scene_.Find("box")->transform().position().y, 1.2f, 0.02f);

  const auto hit = world_.Raycast({6.1f, 5, 2.2f}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &mesh);
  EXPECT_NEAR(hit->point.y, 1.0f, 1e-4f);
  EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
  EXPECT_FALSE(world_.Raycast({11, 5, 0}, {0, -1, 0}));  // past the edge

  // The mesh lies at y = 1 and the sphere reaches down to 0.7, so it cuts the surface; the ball
  // and the box are too far off to be found.
  const auto near = world_.OverlapSphere({8, 1.2f, 8}, 0.5f);
  ASSERT_EQ(near.size(), 1u);
  EXPECT_EQ(near[0], &mesh);
}

// A grid holds 2 * cells * cells triangles, so 2 gives 8 and 20 gives 800, one on each side of the
// switch to the tree.
INSTANTIATE_TEST_SUITE_P(FlatAndTree, MeshSizeTest, testing::Values(2, 20),
                         [](const testing::TestParamInfo<int>& p) {
                           // Any value other than 2 gets the second name, so a third value would
                           // need its own: names within a suite must be unique.
                           return p.param == 2 ? "Flat8Triangles" : "Tree800Triangles";
                         });

}  // namespace
