/*
 * Checks the ways a pair of colliders can be kept apart: an ignore set for that one pair, the
 * layer matrix, and membership of the same body. Solid contacts are judged by where a ball comes
 * to rest, triggers by the messages that Listen gathers in the shared log. Several cases change a
 * rule in the middle of a run, because a change must act on pairs that already touch or overlap.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/runtime/game_object.h"

using engine::Collider;
using engine::GameObject;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_physics::PhysicsTest;

namespace {

class FilterTest : public PhysicsTest {
 protected:
  // Needs a collider on the same object, as the balls have; the obstacles keep theirs on a child
  // named with "-shape", which is why they are looked up by name.
  Collider& ColliderOf(engine::Component& c) { return *c.GetComponent<Collider>(); }
};

TEST_F(FilterTest, IgnoredPairPassesThroughUntilTheIgnoreIsLifted) {
  Collider& upper = Floor("upper", 0);
  Collider& lower = Floor("lower", -5);
  engine::Rigidbody& ball = Ball("ball", {0, 2, 0});
  world_.IgnoreCollision(ColliderOf(ball), upper);
  // Asked with the two colliders swapped, since the ignore belongs to the pair and not to an
  // order.
  EXPECT_TRUE(world_.IsIgnoringCollision(upper, ColliderOf(ball)));
  Steps(250);
  EXPECT_NEAR(ball.transform().position().y, -4.5f, 0.02f);  // through upper, on lower
  EXPECT_TRUE(ball.IsSleeping());

  // Lifting it again while the ball is on the other side changes nothing down here...
  world_.IgnoreCollision(ColliderOf(ball), upper, false);
  EXPECT_FALSE(world_.IsIgnoringCollision(upper, ColliderOf(ball)));
  // ...and ignoring the floor it sleeps on wakes it and lets it go.
  world_.IgnoreCollision(ColliderOf(ball), lower);
  Steps(20);
  EXPECT_LT(ball.transform().position().y, -4.7f);
}

TEST_F(FilterTest, LiftedIgnoreCatchesABallThatHasNotPassedYet) {
  Collider& floor = Floor("floor", 0);
  engine::Rigidbody& ball = Ball("ball", {0, 3, 0});
  world_.IgnoreCollision(floor, ColliderOf(ball));
  // Ten steps drop the ball only about 0.22 m from y = 3, so it is still well above the floor when
  // the ignore is lifted.
  Steps(10);
  world_.IgnoreCollision(floor, ColliderOf(ball), false);
  Steps(100);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
}

TEST_F(FilterTest, IgnoreAlsoSilencesTriggersAndCanBeToggledInside) {
  GameObject& zone = Make("zone", {0, 0, 0});
  auto& volume = zone.AddComponent<engine::BoxCollider>(glm::vec3(2.0f));
  volume.SetTrigger(true);
  Listen(zone, "zone");
  engine::Rigidbody& box = Obstacle("box", {0, 0, 0});
  Collider& shape = *scene_.Find("box-shape")->GetComponent<Collider>();
  world_.IgnoreCollision(volume, shape);
  Steps(3);
  EXPECT_THAT(log_, IsEmpty());
  // Nothing moves from here on: the change of rule alone must produce the enter, and setting it
  // again the matching exit.
  world_.IgnoreCollision(volume, shape, false);
  Steps(1);
  EXPECT_THAT(log_, ElementsAre("zone enter box-shape"));
  world_.IgnoreCollision(volume, shape, true);
  Steps(1);
  EXPECT_THAT(log_, ElementsAre("zone enter box-shape", "zone exit box-shape"));
  (void)box;
}

TEST_F(FilterTest, LayerMatrixSeparatesLayersAtAnyTime) {
  Collider& floor = Floor("floor", 0);
  floor.gameObject().SetLayer(4);
  engine::Rigidbody& ball = Ball("ball", {0, 0.6f, 0});
  ball.gameObject().SetLayer(3);
  EXPECT_TRUE(world_.GetLayerCollision(3, 4));
  Steps(30);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
  // Set as (4, 3) and read back as (3, 4): the matrix is symmetric.
  world_.SetLayerCollision(4, 3, false);
  EXPECT_FALSE(world_.GetLayerCollision(3, 4));
  Steps(20);
  EXPECT_LT(ball.transform().position().y, 0.0f);

  // Moving the ball to a layer that still collides brings the floor back for it.
  Ball("second", {5, 0.6f, 0}).gameObject().SetLayer(3);
  // One step on layer 3 lowers the second ball by just 0.004 m, so it has not sunk into the floor
  // when its layer changes.
  Steps(1);
  scene_.Find("second")->SetLayer(5);
  Steps(30);
  EXPECT_NEAR(scene_.Find("second")->transform().position().y, 0.5f, 0.02f);
}

TEST_F(FilterTest, LayerMatrixAppliesToTriggers) {
  GameObject& zone = Make("fall zone", {0, 0, 0});
  zone.SetLayer(9);
  zone.AddComponent<engine::SphereCollider>(1.0f).SetTrigger(true);
  Listen(zone, "zone");
  world_.SetLayerCollision(9, 2, false);
  engine::Rigidbody& a = Obstacle("a", {0.2f, 0, 0});
  engine::Rigidbody& b = Obstacle("b", {-0.2f, 0, 0});
  // Only the child that carries the collider changes layer, not the body above it, so the
  // collider's own object decides.
  scene_.Find("b-shape")->SetLayer(2);
  Steps(2);
  EXPECT_THAT(log_, ElementsAre("zone enter a-shape"));
  (void)a;
  (void)b;
}

TEST_F(FilterTest, PartsOfOneBodyNeverTouchEachOther) {
  GameObject& body = Make("body", {0, 5, 0});
  auto& rb = body.AddComponent<engine::Rigidbody>();
  body.AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
  GameObject& part = Make("part", {0, 5.2f, 0}, &body);
  part.AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
  // This trigger overlaps the body's own box, so the empty log shows that the rule covers triggers
  // as well as solid contacts.
  part.AddComponent<engine::SphereCollider>(0.3f).SetTrigger(true);
  Listen(body, "body");
  Steps(10);
  EXPECT_THAT(log_, IsEmpty());
  // Overlapping parts would have pushed the body sideways; it falls straight.
  EXPECT_NEAR(rb.transform().position().x, 0.0f, 1e-5f);
  EXPECT_LT(rb.transform().position().y, 5.0f);
}

}  // namespace
