// The magnet booster and the hole's pull: who moves towards the hole and how fast, and how long
// the magnet stays on when it is started twice in a row.

#include "collect/magnet.h"

#include "game_fixture.h"

namespace collect_test {
namespace {

class MagnetTest : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.StartGame());
    magnet = game.Find<vantrel::Magnet>();
    ASSERT_NE(magnet, nullptr);
    volume = magnet->GetComponent<engine::SphereCollider>();
    game.TapStart();
    // A clear patch of level 1's field.
    game.hole->transform().SetPosition(kHole);
    game.Frames(2);
  }
  engine::Handle<vantrel::Obstacle> Ball(const glm::vec3& offset) {
    return game.AddObstacle("Ball", kHole + offset);
  }
  static float Distance(const engine::Handle<vantrel::Obstacle>& o) {
    const glm::vec3 d = o->transform().position() - kHole;
    return glm::length(glm::vec2(d.x, d.z));
  }

  static constexpr glm::vec3 kHole{-3.0f, 0.0f, -1.0f};
  vantrel::Magnet* magnet = nullptr;
  engine::SphereCollider* volume = nullptr;
};

TEST_F(MagnetTest, ObjectsMoveAtTheirVolumesSpeedTowardsTheHole) {
  auto near = Ball({1.1f, 0.0f, 0.0f});     // in the hole's pull volume only
  auto around = Ball({-2.0f, 0.0f, 0.6f});  // inside the magnet's reach once it is on
  auto far = Ball({2.2f, 0.0f, -1.9f});     // beyond both
  game.Frames(3);
  const float nearStart = Distance(near), aroundStart = Distance(around), farStart = Distance(far);
  game.Seconds(0.5f);
  EXPECT_NEAR(nearStart - Distance(near), 0.2f * 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(Distance(around), aroundStart);
  EXPECT_FLOAT_EQ(Distance(far), farStart);

  magnet->StartAttrating();
  EXPECT_TRUE(magnet->isOn());
  game.Frames(2);
  const float aroundOn = Distance(around);
  game.Seconds(0.5f);
  EXPECT_NEAR(aroundOn - Distance(around), 0.85f * 0.5f, 0.03f);
  EXPECT_FLOAT_EQ(Distance(far), farStart);
}

TEST_F(MagnetTest, TwoStartsInARowEndWithTheFirstStartsTimer) {
  const float seconds = 6.0f;  // the magnet's time on (scene data)
  magnet->StartAttrating();
  const float radius = volume->radius();
  EXPECT_GT(radius, 0.0f);
  game.Seconds(2.0f);
  magnet->StartAttrating();  // the booster and the too-difficult claim, say
  EXPECT_FLOAT_EQ(volume->radius(), radius);
  auto* tweens = engine::tween::TweenManager::Of(game.runtime());
  EXPECT_TRUE(tweens->IsTweening(magnet->MagnetTweenId()));
  game.Seconds(seconds - 2.0f - 0.1f);
  EXPECT_TRUE(magnet->isOn());
  game.Seconds(0.2f);
  EXPECT_FALSE(magnet->isOn());
  EXPECT_FALSE(tweens->IsTweening(magnet->MagnetTweenId()));  // the second timer is gone too
  game.Seconds(3.0f);
  EXPECT_FALSE(magnet->isOn());
}

TEST_F(MagnetTest, ANewLevelSwitchesTheMagnetOffAtOnce) {
  magnet->StartAttrating();
  game.hole->Init();
  EXPECT_FALSE(magnet->isOn());
}

}  // namespace
}  // namespace collect_test
