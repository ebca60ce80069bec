/*
 * Raycasts and sphere overlaps are asked of a small scene that these tests never step, so the
 * answers must come from the colliders as they stand at the call. Objects are built through the
 * shared fixture; the checks then cover which collider is reported, where it is hit, and how
 * triggers, layer masks and range narrow the result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/runtime/game_object.h"

using engine::Collider;
using engine::GameObject;
using engine::LayerBit;
using engine::TriggerQuery;
using testing::ElementsAre;
using testing_physics::PhysicsTest;

namespace {

class QueryTest : public PhysicsTest {
 protected:
  // The cube reaches 0.5 from its centre and has no rigidbody: a crate at z 5 has its near face at
  // z 4.5.
  Collider& Crate(const std::string& name, const glm::vec3& at, int layer = 0) {
    GameObject& go = Make(name, at);
    go.SetLayer(layer);
    return go.AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
  }
};

TEST_F(QueryTest, RaycastFindsTheNearestAcceptedCollider) {
  Collider& near = Crate("near", {0, 0, 5}, 1);
  Collider& far = Crate("far", {0, 0, 10}, 2);
  GameObject& zone = Make("zone", {0, 0, 2});
  zone.AddComponent<engine::SphereCollider>(0.5f).SetTrigger(true);

  const auto hit = world_.Raycast({0, 0, 0}, {0, 0, 2});  // direction need not be unit
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "zone");
  // Centre at 2 less radius 0.5. The distance is in world units; counted in lengths of the given
  // direction it would be 0.75.
  EXPECT_NEAR(hit->distance, 1.5f, 1e-3f);

  const auto solid =
      world_.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, engine::kAllLayers, TriggerQuery::Ignore);
  ASSERT_TRUE(solid);
  EXPECT_EQ(solid->collider, &near);
  EXPECT_NEAR(solid->point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(solid->normal.z, -1.0f, 1e-3f);
  EXPECT_EQ(solid->rigidbody, nullptr);

  const auto masked = world_.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, LayerBit(2));
  ASSERT_TRUE(masked);
  EXPECT_EQ(masked->collider, &far);
  EXPECT_FALSE(world_.Raycast({0, 0, 0}, {0, 0, 1}, 3.0f, LayerBit(1)));  // too short
  EXPECT_FALSE(world_.Raycast({0, 0, 0}, {0, 1, 0}));
  EXPECT_FALSE(world_.Raycast({0, 0, 0}, {0, 0, 0}));
}

TEST_F(QueryTest, RaycastSeesNewAndMovedCollidersAtOnceAndNamesTheBody) {
  engine::Rigidbody& body = Obstacle("body", {3, 0, 0});
  const auto hit = world_.Raycast({3, 10, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "body-shape");
  EXPECT_EQ(hit->rigidbody, &body);

  Collider& crate = Crate("crate", {0, 0, 0});
  // Moved after its collider was added, with no step before the query: a stale position would make
  // the ray miss.
  crate.transform().SetPosition({-3, 0, 0});
  const auto moved = world_.Raycast({-3, 10, 0}, {0, -1, 0});
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->collider, &crate);
  EXPECT_NEAR(moved->point.y, 0.5f, 1e-3f);
}

TEST_F(QueryTest, OverlapSphereListsCollidersInIdOrder) {
  Collider& a = Crate("a", {1, 0, 0}, 1);
  Crate("far", {8, 0, 0}, 1);
  Collider& b = Crate("b", {-1, 0, 0}, 3);
  Obstacle("obstacle", {0, 1, 0});
  // The sphere ends at 1: a begins at x 0.5 and the obstacle's box at y 0.8, but far only at x
  // 7.5.
  const auto all = world_.OverlapSphere({0, 0, 0}, 1.0f);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], &a);
  EXPECT_EQ(all[1], &b);
  EXPECT_EQ(all[2]->gameObject().name(), "obstacle-shape");
  EXPECT_THAT(world_.OverlapSphere({0, 0, 0}, 1.0f, LayerBit(3)), ElementsAre(&b));
  EXPECT_TRUE(world_.OverlapSphere({0, 0, 0}, 0.0f).empty());
}

}  // namespace
