// The collect phase end to end, with stand-ins for the game's components: a hole that moves
// each frame and re-cuts the ground each physics step when its transform changed, hands touching
// colliders from the flat ground over to the cut one, and turns obstacles in its fall zone
// dynamic; a score trigger below counts what falls through.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "physics_fixture.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/runtime/game_object.h"

using engine::Collider;
using engine::GameObject;
using engine::Rigidbody;

namespace {

// Obstacles meet several triggers, the hole's, the fall zone's and the score's; the layer is how
// they tell the fall zone from the others.
constexpr int kFallZoneLayer = 9;

class StandInObstacle : public engine::Component {
 public:
  // Relies on the trigger message reaching the object that holds the Rigidbody, although the
  // collider that overlaps sits on its child shape.
  void OnTriggerEnter(Collider& other) override {
    if (other.gameObject().layer() == kFallZoneLayer)
      GetComponent<Rigidbody>()->SetKinematic(false);
  }
};

// Update moves the hole once per frame and FixedUpdate re-cuts the ground ahead of the physics,
// linked only by the transform's changed flag. The trigger messages then choose, for each
// collider, which of the two grounds it can touch.
class StandInHole : public engine::Component {
 public:
  // None of these three is owned, and all must be set before the first frame, as they are used
  // without a check.
  Collider* flatGround = nullptr;
  engine::MeshCollider* cutGround = nullptr;
  engine::PolygonCollider2D* groundOutline = nullptr;
  glm::vec3 velocity{0.0f};
  int cuts = 0;

  void Update() override {
    // Translate is skipped at zero velocity so that a resting hole does not mark its transform as
    // changed and cause a new cut.
    if (velocity != glm::vec3(0.0f)) transform().Translate(velocity * runtime().time().deltaTime);
  }

  void FixedUpdate() override {
    if (!transform().hasChanged()) return;
    transform().SetHasChanged(false);
    const glm::vec3 at = transform().position();
    std::vector<glm::vec2> rim;
    for (int i = 0; i < 32; ++i) {
      const float a = glm::two_pi<float>() * static_cast<float>(i) / 32.0f;
      // The outline is flat, so world z becomes its second coordinate. Point 8 of 32, a quarter
      // turn on, lies at (x, z + 1.5). World coordinates fit as they are because the cut ground
      // sits at the origin.
      rim.emplace_back(at.x + 1.5f * std::cos(a), at.z + 1.5f * std::sin(a));
    }
    groundOutline->SetPathCount(2);
    // Path 0, the ground's edge from SetUp, is left alone; only the hole's path is replaced.
    groundOutline->SetPath(1, std::move(rim));
    cutGround->SetMesh(groundOutline->MakeMesh());
    ++cuts;
  }

  void OnTriggerEnter(Collider& other) override {
    // Both calls belong together: dropping only the flat ground would leave the obstacle with
    // nothing under it beside the hole, and dropping neither would keep it from falling.
    PhysicsOf().IgnoreCollision(other, *flatGround, true);
    PhysicsOf().IgnoreCollision(other, *cutGround, false);
  }
  void OnTriggerExit(Collider& other) override {
    PhysicsOf().IgnoreCollision(other, *flatGround, false);
    PhysicsOf().IgnoreCollision(other, *cutGround, true);
  }

 private:
  engine::PhysicsWorld& PhysicsOf() { return *engine::PhysicsWorld::Of(runtime()); }
};

class StandInScore : public engine::Component {
 public:
  std::vector<std::string> counted;
  void OnTriggerEnter(Collider& other) override {
    // The collider that arrives is the child shape, so the obstacle's name comes from its parent.
    // Nothing removes duplicates here, so a second entry would show up in the test as a repeated
    // name.
    GameObject* parent = other.gameObject().parent();
    if (parent && parent->GetComponent<StandInObstacle>()) counted.push_back(parent->name());
  }
};

class CollectFlowTest : public testing_physics::PhysicsTest {
 protected:
  void SetUp() override {
    flat_ = &Floor("flat ground", 0);
    GameObject& ground = Make("cut ground", {0, 0, 0});
    auto& outline = ground.AddComponent<engine::PolygonCollider2D>();
    outline.SetPathCount(1);
    outline.SetPath(0, {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}});
    cut_ = &ground.AddComponent<engine::MeshCollider>();
    cut_->SetMesh(outline.MakeMesh());

    GameObject& holeObject = Make("hole", {-6, 0, -6});
    hole_ = &holeObject.AddComponent<StandInHole>();
    hole_->flatGround = flat_;
    hole_->cutGround = cut_;
    hole_->groundOutline = &outline;
    // This radius matches the rim cut into the ground, while the fall zone below is narrower at
    // 1.2. An obstacle is therefore handed over to the cut ground before it turns dynamic.
    holeObject.AddComponent<engine::SphereCollider>(1.5f).SetTrigger(true);
    GameObject& fallZone = Make("fall zone", {-6, 0, -6}, &holeObject);
    fallZone.SetLayer(kFallZoneLayer);
    fallZone.AddComponent<engine::SphereCollider>(1.2f).SetTrigger(true);

    GameObject& scoreObject = Make("score", {0, -3, 0});
    scoreObject.AddComponent<engine::BoxCollider>(glm::vec3(20, 1, 20)).SetTrigger(true);
    score_ = &scoreObject.AddComponent<StandInScore>();

    // Obstacles 0 to 2 land on the diagonal at (-3, -3), (0, 0) and (3, 3); 3 and 4 land at (6, 3)
    // and (6, 6).
    for (int i = 0; i < 5; ++i) {
      // Three on the hole's way, two off it.
      const glm::vec3 at = i < 3 ? glm::vec3(-3.0f + 3.0f * i, 0.2f, -3.0f + 3.0f * i)
                                 : glm::vec3(6.0f, 0.2f, -6.0f + 3.0f * i);
      Rigidbody& rb = Obstacle(fmt::format("obstacle{}", i), at);
      rb.gameObject().AddComponent<StandInObstacle>();
      rb.gameObject().AddComponent<engine::ConstantForce>(glm::vec3(0, -5, 0));
      obstacles_.push_back(&rb);
      // At level set-up every obstacle ignores the cut ground.
      world_.IgnoreCollision(
          *scene_.Find(fmt::format("obstacle{}-shape", i))->GetComponent<Collider>(), *cut_);
    }
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime_.Frame(0.02f);
  }

  Collider* flat_ = nullptr;
  engine::MeshCollider* cut_ = nullptr;
  StandInHole* hole_ = nullptr;
  StandInScore* score_ = nullptr;
  std::vector<Rigidbody*> obstacles_;
};

TEST_F(CollectFlowTest, ObstaclesOnTheHolesWayFallThroughAndAreCountedOnce) {
  Frames(20);
  EXPECT_EQ(hole_->cuts, 1);  // a resting hole costs nothing
  for (Rigidbody* rb : obstacles_) EXPECT_TRUE(rb->isKinematic());

  // Diagonally across the field at 3 m/s, then stop.
  hole_->velocity = glm::normalize(glm::vec3(1, 0, 1)) * 3.0f;
  // 200 frames at 3 m/s make 12 m, about 8.49 along each axis, so the hole stops near (2.49,
  // 2.49). That is 0.72 from obstacle 2, inside the fall zone, and over 3.5 from obstacles 3 and
  // 4.
  Frames(200);
  hole_->velocity = glm::vec3(0.0f);
  Frames(100);

  // The order counts too: the hole reaches the three one after another.
  EXPECT_EQ(score_->counted, (std::vector<std::string>{"obstacle0", "obstacle1", "obstacle2"}));
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(obstacles_[i]->isKinematic());
    EXPECT_LT(obstacles_[i]->transform().position().y, -3.0f);
  }
  for (int i = 3; i < 5; ++i) {
    EXPECT_TRUE(obstacles_[i]->isKinematic());
    EXPECT_EQ(obstacles_[i]->transform().position().y, 0.2f);
  }
  // The hole moves in 200 frames and should cut in nearly all of them; the bound leaves some
  // slack.
  EXPECT_GT(hole_->cuts, 150);
}

}  // namespace
