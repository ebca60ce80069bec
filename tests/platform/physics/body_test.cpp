/*
 * Drops, pushes, reparents and switches off small bodies, then compares the outcome with figures
 * worked out by hand from the fixed step of 0.02 s. Most cases build their objects through the
 * fixture, advance its world with Steps or its runtime with Frame, and read the transforms back,
 * since that is where the simulation leaves its result. Two groups do without the fixture: the
 * collider constructors are checked with no world at all, and the last case creates and ends a
 * world around a scene that outlives it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "physics_fixture.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"

using engine::Rigidbody;
using testing_physics::PhysicsTest;

namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, FallsByExactlyOneFixedStepAtATime) {
  Rigidbody& ball = Ball("ball", {0, 10, 0});
  Steps(25);
  // Semi-implicit Euler with dt 0.02 and no substeps: y = y0 - g dt^2 n (n + 1) / 2.
  const float dt = engine::Time::kFixedDeltaTime;
  // For 25 steps the drop is 9.81 * 0.0004 * 325 = 1.2753, so y is about 8.7247. The continuous
  // formula g t^2 / 2 would give 8.7738, far outside the tolerance, so this pins down the
  // integrator and not just the rough motion.
  EXPECT_NEAR(ball.transform().position().y, 10.0f - 9.81f * dt * dt * 25 * 26 / 2, 1e-4f);
  EXPECT_NEAR(ball.velocity().y, -9.81f * dt * 25, 1e-4f);
  EXPECT_EQ(world_.stepCount(), 25);
}

TEST_F(BodyTest, RuntimeStepsTheWorldOncePerFixedStep) {
  Ball("ball", {0, 10, 0});
  for (int i = 0; i < 10; ++i) runtime_.Frame(0.02f);
  EXPECT_EQ(world_.stepCount(), 10);
  // At time scale 0 a frame still runs but adds no simulated time, so the count has to stay at 10.
  runtime_.time().timeScale = 0.0f;
  runtime_.Frame(0.02f);
  EXPECT_EQ(world_.stepCount(), 10);
  EXPECT_EQ(engine::PhysicsWorld::Of(runtime_), &world_);
}

TEST_F(BodyTest, GravityAndVelocitySettings) {
  Rigidbody& floating = Ball("floating", {0, 5, 0});
  floating.SetUseGravity(false);
  floating.SetVelocity({1, 0, 0});
  Rigidbody& heavy = Ball("heavy", {5, 5, 0});
  world_.SetGravity({0, -20, 0});
  // 50 steps make exactly one second, so the expected values are simply the speeds: 1 m along x,
  // and -20 m/s for the body that feels the changed gravity.
  Steps(50);
  EXPECT_NEAR(floating.transform().position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(floating.transform().position().y, 5.0f, 1e-6f);
  EXPECT_NEAR(heavy.velocity().y, -20.0f, 1e-3f);
}

TEST_F(BodyTest, ConstraintsFreezeAxes) {
  Rigidbody& ball = Ball("ball", {0, 5, 0});
  ball.SetConstraints(engine::kFreezePositionY);
  ball.SetVelocity({2, 0, 0});
  // 10 steps of 0.02 s at 2 m/s give the 0.4 m along x; only y is frozen, so the sideways motion
  // must survive.
  Steps(10);
  EXPECT_NEAR(ball.transform().position().y, 5.0f, 1e-6f);
  EXPECT_NEAR(ball.transform().position().x, 0.4f, 1e-4f);
}

TEST_F(BodyTest, ConstantForceCanCancelGravity) {
  Rigidbody& ball = Ball("ball", {0, 5, 0});
  ball.SetMass(2.0f);
  // Mass 2 under gravity weighs 2 * 9.81 = 19.62, so this force balances it only if it is divided
  // by the mass. Left unbalanced, the ball would drop about 1.28 m in the 25 frames.
  ball.gameObject().AddComponent<engine::ConstantForce>(glm::vec3(0, 2 * 9.81f, 0));
  for (int i = 0; i < 25; ++i) runtime_.Frame(0.02f);
  EXPECT_NEAR(ball.transform().position().y, 5.0f, 1e-3f);
}

TEST_F(BodyTest, KinematicBodyFollowsItsTransformAndTurnsDynamic) {
  Rigidbody& box = Obstacle("box", {0, 3, 0});
  Steps(5);
  EXPECT_EQ(box.transform().position().y, 3.0f);
  // A kinematic body is driven from its transform: the next step has to carry the new place into
  // the body, whose own position() is read below.
  box.transform().SetPosition({1, 4, 0});
  Steps(1);
  EXPECT_NEAR(box.position().x, 1.0f, 1e-6f);
  EXPECT_NEAR(box.position().y, 4.0f, 1e-6f);
  Steps(5);
  EXPECT_TRUE(box.IsSleeping());  // kinematic bodies at rest cost nothing

  // The body is asleep here, so the switch to dynamic must also wake it. Ten steps of free fall
  // then cover 9.81 * 0.0004 * 55 = 0.216 m, from 4 down to about 3.78.
  box.SetKinematic(false);
  Steps(10);
  EXPECT_LT(box.transform().position().y, 3.9f);
  EXPECT_FALSE(box.IsSleeping());
}

TEST_F(BodyTest, CodeMovingADynamicBodyTeleportsItKeepingItsVelocity) {
  Rigidbody& ball = Ball("ball", {0, 10, 0});
  ball.SetUseGravity(false);
  ball.SetVelocity({0, 0, 1});
  Steps(5);
  // The first five steps moved z to 0.1. The teleport discards that place but not the speed, so
  // five more steps of 0.02 m lead from 7 to 7.1.
  ball.transform().SetPosition({7, 7, 7});
  Steps(5);
  EXPECT_NEAR(ball.transform().position().x, 7.0f, 1e-5f);
  EXPECT_NEAR(ball.transform().position().z, 7.0f + 0.1f, 1e-5f);
}

TEST_F(BodyTest, RestingBallFallsAsleepAndWakesWhenItsSupportGoes) {
  engine::BoxCollider& floor = Floor("floor", 0);
  Rigidbody& ball = Ball("ball", {0, 0.6f, 0});
  Steps(200);
  EXPECT_TRUE(ball.IsSleeping());
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
  EXPECT_EQ(world_.awakeBodyCount(), 0);
  // Nothing touches the ball itself here; taking its support out of the world has to wake it. From
  // 0.5 it falls about 0.216 m in ten steps, well below the 0.4 asked for.
  floor.SetEnabled(false);
  Steps(10);
  EXPECT_FALSE(ball.IsSleeping());
  EXPECT_LT(ball.transform().position().y, 0.4f);
}

TEST_F(BodyTest, ChildCollidersMoveWithTheNearestBody) {
  Rigidbody& body = Obstacle("body", {0, 5, 0}, false);
  auto* shape = scene_.Find("body-shape")->GetComponent<engine::Collider>();
  ASSERT_NE(shape, nullptr);
  // Attachment is settled when the world takes in the scene's changes, so this call lets it be
  // checked before any step has moved the body.
  world_.SyncTransforms();
  EXPECT_EQ(shape->attachedRigidbody(), &body);
  Steps(10);
  EXPECT_EQ(shape->transform().position(), body.transform().position());
  EXPECT_LT(shape->transform().position().y, 5.0f);

  // Without its body the collider is static and stays where it is.
  body.SetEnabled(false);
  // Taken after the body is disabled, so that the exact comparison below catches any drift of the
  // collider left behind.
  const glm::vec3 at = shape->transform().position();
  Steps(5);
  EXPECT_EQ(shape->attachedRigidbody(), nullptr);
  EXPECT_TRUE(shape->isInWorld());
  EXPECT_EQ(shape->transform().position(), at);
}

TEST_F(BodyTest, ColliderReparentedUnderABodyJoinsIt) {
  Rigidbody& body = Ball("body", {0, 5, 0});
  auto& box = Make("box", {3, 5, 0}).AddComponent<engine::BoxCollider>();
  Steps(1);
  EXPECT_EQ(box.attachedRigidbody(), nullptr);
  // The check for y below 5 also relies on reparenting keeping the world position: read as a local
  // one, {3, 5, 0} would put the box near y = 10.
  box.gameObject().SetParent(&body.gameObject());
  Steps(10);
  EXPECT_EQ(box.attachedRigidbody(), &body);
  EXPECT_LT(box.transform().position().y, 5.0f);  // falls with the body now
  box.gameObject().SetParent(nullptr);
  const glm::vec3 at = box.transform().position();
  Steps(10);
  EXPECT_EQ(box.attachedRigidbody(), nullptr);
  EXPECT_EQ(box.transform().position(), at);
}

TEST_F(BodyTest, BadSettingsAreRefusedAndKept) {
  std::vector<std::string> messages;
  // The sink holds a reference to the local vector, so it has to be reset before the test ends, or
  // later log calls would write into a dead object.
  engine::log::SetSink([&](engine::log::Level, std::string_view m) { messages.emplace_back(m); });
  Rigidbody& ball = Ball("ball", {0, 5, 0});
  ball.SetMass(-1.0f);
  ball.SetMass(std::numeric_limits<float>::quiet_NaN());
  ball.SetVelocity({std::numeric_limits<float>::infinity(), 0, 0});
  engine::log::SetSink({});
  EXPECT_EQ(ball.mass(), 1.0f);
  EXPECT_EQ(ball.velocity(), glm::vec3(0.0f));
  // Three refused calls give three messages, one each. The size is asserted, not just expected,
  // because the lines below index into the vector.
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_NE(messages[0].find("'ball'"), std::string::npos);
  EXPECT_NE(messages[0].find("mass"), std::string::npos);
}

TEST(ColliderArguments, BadOnesAreReportedAndReplaced) {
  std::vector<std::string> messages;
  engine::log::SetSink([&](engine::log::Level, std::string_view m) { messages.emplace_back(m); });
  // Each constructor gets one bad argument and falls back to a usable value: radius 0.5, size 1,
  // direction 1 and no mesh. The order of construction matters, as the mesh's message is looked up
  // as the fourth.
  engine::SphereCollider sphere(-1.0f);
  engine::BoxCollider box(glm::vec3(1, std::numeric_limits<float>::quiet_NaN(), 1));
  engine::CapsuleCollider capsule(0.5f, 2.0f, 7);
  engine::MeshData bad;
  bad.positions = {{0, 0, 0}};
  // Only vertex 0 exists, so the entry at place 2, whose value is 1, points past the end; the
  // message is expected to name both numbers.
  bad.indices = {0, 0, 1};
  engine::MeshCollider mesh(std::make_shared<const engine::MeshData>(bad));
  engine::log::SetSink({});
  EXPECT_EQ(sphere.radius(), 0.5f);
  EXPECT_EQ(box.size(), glm::vec3(1.0f));
  EXPECT_EQ(capsule.direction(), 1);
  EXPECT_EQ(mesh.mesh(), nullptr);
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_NE(messages[3].find("index 2 is 1"), std::string::npos) << messages[3];
}

TEST_F(BodyTest, ColliderBoundsFollowScaleAndRotation) {
  engine::GameObject& go = Make("box", {1, 2, 3});
  auto& box = go.AddComponent<engine::BoxCollider>(glm::vec3(2, 4, 6));
  go.transform().SetLocalScale({2, 1, 1});
  go.transform().SetEulerAngles({0, 90, 0});
  // No step is run in between, so bounds() must work from the transform as it stands now.
  const engine::Aabb b = box.bounds();
  // Turned about y, the box's x (4 long after scaling) runs along z and its z along x.
  EXPECT_NEAR(b.size().x, 6.0f, 1e-4f);
  EXPECT_NEAR(b.size().y, 4.0f, 1e-4f);
  EXPECT_NEAR(b.size().z, 4.0f, 1e-4f);
  EXPECT_NEAR(b.center().x, 1.0f, 1e-4f);

  auto& sphere = Make("ball", {0, 0, 0}).AddComponent<engine::SphereCollider>(1.0f);
  // A sphere stays a sphere under uneven scale: the largest factor counts, so radius 1 becomes 3
  // even along x, where the scale is 1.
  sphere.transform().SetLocalScale({1, 3, 2});
  EXPECT_NEAR(sphere.bounds().extents().x, 3.0f, 1e-5f);
}

}  // namespace

namespace {

TEST(PhysicsWorldLifetime, JoinsAnExistingSceneAndLeavesItUsable) {
  engine::Runtime runtime;
  engine::GameObject& go = runtime.scene().CreateObject("ball");
  go.transform().SetPosition({0, 5, 0});
  auto& ball = go.AddComponent<engine::Rigidbody>();
  go.AddComponent<engine::SphereCollider>(0.5f);
  {
    // The body and collider exist before the world does, so it has to pick them up from the scene.
    // The inner scope ends the world while the runtime lives on.
    engine::PhysicsWorld world(runtime);
    runtime.Frame(0.02f);
    EXPECT_EQ(world.stepCount(), 1);
    EXPECT_LT(go.transform().position().y, 5.0f);
  }
  EXPECT_EQ(engine::PhysicsWorld::Of(runtime), nullptr);
  const glm::vec3 at = go.transform().position();
  runtime.Frame(0.02f);  // nothing steps it any more
  EXPECT_EQ(go.transform().position(), at);
  ball.SetVelocity({1, 0, 0});
  EXPECT_EQ(ball.velocity(), glm::vec3(1, 0, 0));
  // Destroying a body that once belonged to a world must work after that world has gone, and the
  // next frame must run without it.
  runtime.scene().Destroy(go);
  runtime.Frame(0.02f);
}

}  // namespace
