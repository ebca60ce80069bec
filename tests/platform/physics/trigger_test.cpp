#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/runtime/game_object.h"

using engine::GameObject;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_physics::ContactLog;
using testing_physics::PhysicsTest;

namespace {

class TriggerTest : public PhysicsTest {
 protected:
  // A static trigger box of 2 x 2 x 2 at the origin.
  GameObject& Zone(const std::string& name, const glm::vec3& at = glm::vec3(0.0f)) {
    GameObject& go = Make(name, at);
    go.AddComponent<engine::BoxCollider>(glm::vec3(2.0f)).SetTrigger(true);
    return go;
  }
};

TEST_F(TriggerTest, KinematicBodyPassingThroughEntersAndExitsOnceOnBothSides) {
  GameObject& zone = Zone("zone");
  Listen(zone, "zone");
  engine::Rigidbody& box = Obstacle("box", {-3, 0, 0});
  Listen(box.gameObject(), "body");  // the body hears about its child collider
  for (int i = 0; i <= 60; ++i) {
    box.transform().SetPosition({-3.0f + 0.1f * static_cast<float>(i), 0, 0});
    world_.Step();
  }
  EXPECT_THAT(log_, ElementsAre("zone enter box-shape", "body enter zone", "zone exit box-shape",
                                "body exit zone"));
}

TEST_F(TriggerTest, MovingStaticTriggerFindsSleepingKinematicBodies) {
  GameObject& zone = Zone("zone", {10, 0, 0});
  Listen(zone, "zone");
  Obstacle("box", {0, 0, 0});
  Steps(5);  // the obstacle is asleep by now
  EXPECT_THAT(log_, IsEmpty());
  zone.transform().SetPosition({0.5f, 0, 0});
  Steps(1);
  EXPECT_THAT(log_, ElementsAre("zone enter box-shape"));
  Steps(20);  // resting inside: no more messages
  EXPECT_EQ(log_.size(), 1u);
}

TEST_F(TriggerTest, StaticCollidersDoNotTriggerEachOther) {
  Listen(Zone("zone"), "zone");
  Make("wall", {0, 0, 0}).AddComponent<engine::BoxCollider>();
  Listen(Zone("other zone", {0.5f, 0, 0}), "other");
  Steps(5);
  EXPECT_THAT(log_, IsEmpty());
}

TEST_F(TriggerTest, MessagesGoToEnabledComponentsOfActiveObjectsOnly) {
  GameObject& zone = Zone("zone");
  Listen(zone, "on");
  Listen(zone, "off").SetEnabled(false);
  Obstacle("box", {0, 0, 0});
  Steps(2);
  EXPECT_THAT(log_, ElementsAre("on enter box-shape"));
}

TEST_F(TriggerTest, SimultaneousEntersArriveSortedByInstanceId) {
  GameObject& zone = Zone("zone", {20, 0, 0});
  Listen(zone, "zone");
  // Created in this order, so their instance ids rise in this order.
  Obstacle("a", {0, 0, 0});
  Obstacle("b", {0.5f, 0, 0});
  Obstacle("c", {-0.5f, 0, 0});
  Steps(3);
  zone.transform().SetPosition({0, 0, 0});
  Steps(1);
  EXPECT_THAT(log_, ElementsAre("zone enter a-shape", "zone enter b-shape", "zone enter c-shape"));
}

TEST_F(TriggerTest, SphereVolumeSwitchedOnAndOffByItsRadius) {
  GameObject& magnet = Make("magnet", {0, 0, 0});
  auto& volume = magnet.AddComponent<engine::SphereCollider>(0.0f);
  volume.SetTrigger(true);
  Listen(magnet, "magnet");
  Obstacle("near", {1.5f, 0, 0});
  Obstacle("far", {5, 0, 0});
  Steps(3);
  EXPECT_THAT(log_, IsEmpty());  // radius 0: off
  volume.SetRadius(2.0f);
  Steps(1);
  EXPECT_THAT(log_, ElementsAre("magnet enter near-shape"));
  volume.SetRadius(0.0f);
  Steps(1);
  EXPECT_THAT(log_, ElementsAre("magnet enter near-shape", "magnet exit near-shape"));
}

// A sphere volume of radius 2 and boxes of 0.4 around its rim: those it holds, those that reach
// into it (at its side and past the corner of its box) and those that come close but stay out.
TEST_F(TriggerTest, SphereVolumeEntersWhatItHoldsOrTouchesOnly) {
  GameObject& pull = Make("pull", {0, 0, 0});
  pull.AddComponent<engine::SphereCollider>(2.0f).SetTrigger(true);
  Listen(pull, "pull");
  engine::Rigidbody& held = Obstacle("held", {0.5f, 0, 0});
  Obstacle("side", {2.1f, 0, 0});            // reaches 0.1 into it
  Obstacle("corner in", {1.55f, 0, 1.55f});  // its nearest corner 1.91 from the centre
  Obstacle("corner out", {1.7f, 0, 1.7f});   // its nearest corner 2.12 from the centre
  Obstacle("side out", {2.25f, 0, 0});       // 0.05 short of it
  Steps(2);
  EXPECT_THAT(log_, ElementsAre("pull enter held-shape", "pull enter side-shape",
                                "pull enter corner in-shape"));
  log_.clear();
  // Carried out through the rim: it stays in while any of it is inside, then leaves once.
  for (int i = 0; i <= 30; ++i) {
    held.transform().SetPosition({0.5f + 0.1f * static_cast<float>(i), 0, 0});
    Steps(1);
    if (0.5f + 0.1f * static_cast<float>(i) < 2.1f) {
      ASSERT_THAT(log_, IsEmpty()) << i;
    }
  }
  EXPECT_THAT(log_, ElementsAre("pull exit held-shape"));
}

// Reacts to a trigger the way game code does: destroys, disables and creates things.
class Rearranger : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override {
    ++enters;
    if (other.gameObject().name() == "doomed-shape") scene().Destroy(*other.gameObject().parent());
    if (other.gameObject().name() == "hidden-shape") other.gameObject().SetActive(false);
    if (other.gameObject().name() == "spawner-shape") {
      GameObject& made = scene().CreateObject("made");
      made.AddComponent<engine::SphereCollider>(0.3f);
      made.AddComponent<engine::Rigidbody>().SetKinematic(true);
    }
  }
  void OnTriggerExit(engine::Collider&) override { ++exits; }
  int enters = 0;
  int exits = 0;
};

TEST_F(TriggerTest, CallbacksMayDestroyDisableAndCreate) {
  GameObject& zone = Zone("zone");
  auto& rearranger = zone.AddComponent<Rearranger>();
  Listen(zone, "zone");
  Obstacle("doomed", {0, 0, 0.2f});
  Obstacle("hidden", {0, 0, 0.4f});
  Obstacle("spawner", {0, 0, 0.6f});
  runtime_.Frame(0.02f);  // one step; the destruction happens at the frame's end
  EXPECT_EQ(rearranger.enters, 3);
  EXPECT_EQ(scene_.Find("doomed"), nullptr);
  ASSERT_NE(scene_.Find("made"), nullptr);
  runtime_.Frame(0.02f);
  // The new object enters; what was destroyed or hidden leaves without a message.
  EXPECT_EQ(rearranger.enters, 4);
  EXPECT_EQ(rearranger.exits, 0);
  EXPECT_THAT(log_, ElementsAre("zone enter doomed-shape", "zone enter hidden-shape",
                                "zone enter spawner-shape", "zone enter made"));
}

TEST_F(TriggerTest, DroppedBallHitsTheGroundOnceWithItsImpact) {
  engine::BoxCollider& floor = Floor("floor", 0);
  ContactLog& ground = Listen(floor.gameObject(), "floor");
  engine::Rigidbody& ball = Ball("ball", {0, 2, 0});
  ContactLog& hit = Listen(ball.gameObject(), "ball");
  Steps(100);
  EXPECT_THAT(log_, ElementsAre("floor hit ball", "ball hit floor"));
  ASSERT_FALSE(hit.last.contacts.empty());
  EXPECT_NEAR(hit.last.contacts[0].normal.y, 1.0f, 1e-3f);      // pushed up, towards the ball
  EXPECT_NEAR(ground.last.contacts[0].normal.y, -1.0f, 1e-3f);  // towards the floor
  // About 1.5 m of fall: the floor comes at the ball at some 5.4 m/s.
  EXPECT_NEAR(hit.last.relativeVelocity.y, 5.4f, 0.3f);
  EXPECT_EQ(hit.last.rigidbody, nullptr);
  EXPECT_EQ(ground.last.rigidbody, &ball);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
}

}  // namespace
