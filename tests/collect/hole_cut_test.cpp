// The hole in the game scene: steering inside the borders, the ground cut after each move and
// the hand-over from the flat ground to the cut one that lets objects fall.

#include "game_fixture.h"

namespace collect_test {
namespace {

class HoleCutTest : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game_.StartGame());
    controller_ = game_.hole->holeController();
    game_.TapStart();
  }
  // An obstacle placed after the level's set-up ignores the cut ground as the others do.
  vantrel::Obstacle* Place(const std::string& kind, const glm::vec3& at) {
    vantrel::Obstacle* o = game_.AddObstacle(kind, at);
    if (o) o->IgnoreColl(controller_->generatedMeshCollider());
    return o;
  }
  float Half() const { return 0.5f * game_.hole->transform().localScale().x; }

  vantrel::HoleController* controller_ = nullptr;
};

TEST_F(HoleCutTest, WithTheJoystickAtRestTheHoleNeitherMovesNorIsRecut) {
  game_.Frames(5);
  const int cuts = controller_->cutCount();
  const glm::vec3 at = game_.hole->transform().position();
  game_.Frames(60);
  EXPECT_EQ(controller_->cutCount(), cuts);
  EXPECT_EQ(game_.hole->transform().position(), at);
}

TEST_F(HoleCutTest, PushedDiagonallyIntoTheRightBorderItSlidesAlongIt) {
  const float right = 6.0f;  // level 1's field
  const float step = controller_->currentSpeed() / 60.0f;
  game_.Steer(glm::normalize(glm::vec2(1.0f, 1.0f)));
  float lastX = 0.0f;
  int stillFrames = 0;
  for (int i = 0; i < 240 && stillFrames < 10; ++i) {
    game_.Frames(1);
    const float x = game_.hole->transform().position().x;
    stillFrames = x == lastX ? stillFrames + 1 : 0;
    lastX = x;
  }
  ASSERT_EQ(stillFrames, 10) << "the hole never stopped at the border";
  const glm::vec3 stopped = game_.hole->transform().position();
  EXPECT_LT(stopped.x + Half(), right);
  EXPECT_GE(stopped.x + Half() + step, right);
  const int cuts = controller_->cutCount();
  game_.Frames(20);
  EXPECT_EQ(game_.hole->transform().position().x, stopped.x);
  EXPECT_GT(game_.hole->transform().position().z, stopped.z + 10 * step);
  EXPECT_GT(controller_->cutCount(), cuts);
}

TEST_F(HoleCutTest, TheCutLetsAnObjectThatFitsFallAndHoldsOneThatDoesNot) {
  vantrel::Obstacle* crate = Place("Crate", {-4.0f, 0.0f, -2.0f});
  vantrel::Obstacle* house = Place("House", {4.0f, 0.0f, -2.0f});
  ASSERT_TRUE(crate && house);
  game_.Frames(10);
  engine::Handle<engine::Rigidbody> crateBody = crate->GetComponent<engine::Rigidbody>();
  auto* houseBody = house->GetComponent<engine::Rigidbody>();
  EXPECT_TRUE(crateBody->isKinematic());
  EXPECT_TRUE(crateBody->IsSleeping());

  // The hole (scale 1, an opening 1.15 across) under the crate: it drops through.
  game_.hole->transform().SetPosition({-4.0f, 0.0f, -2.0f});
  game_.Seconds(0.5f);
  ASSERT_TRUE(crateBody);
  EXPECT_FALSE(crateBody->isKinematic());
  EXPECT_LT(crateBody->transform().position().y, -0.5f);
  game_.Seconds(1.0f);
  EXPECT_FALSE(crateBody) << "the crate should have landed on the destructive surface";
  EXPECT_EQ(vantrel::Managers::levelManager(game_.runtime())->totalGrabbedCount, 1);

  // Under the house, 2.2 wide: it rests on the cut ground around the opening.
  game_.hole->transform().SetPosition({4.0f, 0.0f, -2.0f});
  game_.Seconds(1.5f);
  EXPECT_FALSE(houseBody->isKinematic());  // the fall zone reached it
  EXPECT_GT(house->transform().position().y, 0.9f);
  EXPECT_EQ(vantrel::Managers::levelManager(game_.runtime())->totalGrabbedCount, 1);
}

}  // namespace
}  // namespace collect_test
