// The magnet booster and the hole's pull: who moves towards the hole and how fast, and how long
// the magnet stays on when it is started twice in a row.

#include "collect/magnet.h"

#include "game_fixture.h"

namespace collect_test {
namespace {

class MagnetTest : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game_.StartGame());
    magnet_ = game_.Find<vantrel::Magnet>();
    ASSERT_NE(magnet_, nullptr);
    volume_ = magnet_->GetComponent<engine::SphereCollider>();
    game_.TapStart();
    // A clear patch of level 1's field.
    game_.hole->transform().SetPosition(kHole);
    game_.Frames(2);
  }
  engine::Handle<vantrel::Obstacle> Ball(const glm::vec3& offset) {
    return game_.AddObstacle("Ball", kHole + offset);
  }
  static float Distance(const engine::Handle<vantrel::Obstacle>& o) {
    const glm::vec3 d = o->transform().position() - kHole;
    return glm::length(glm::vec2(d.x, d.z));
  }

  static constexpr glm::vec3 kHole{-3.0f, 0.0f, -1.0f};
  vantrel::Magnet* magnet_ = nullptr;
  engine::SphereCollider* volume_ = nullptr;
};

TEST_F(MagnetTest, ObjectsMoveAtTheirVolumesSpeedTowardsTheHole) {
  auto near = Ball({1.1f, 0.0f, 0.0f});     // in the hole's pull volume only
  auto around = Ball({-2.0f, 0.0f, 0.6f});  // inside the magnet's reach once it is on
  auto far = Ball({2.2f, 0.0f, -1.9f});     // beyond both
  game_.Frames(3);
  const float nearStart = Distance(near), aroundStart = Distance(around), farStart = Distance(far);
  game_.Seconds(0.5f);
  EXPECT_NEAR(nearStart - Distance(near), 0.2f * 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(Distance(around), aroundStart);
  EXPECT_FLOAT_EQ(Distance(far), farStart);

  magnet_->StartAttracting();
  EXPECT_TRUE(magnet_->isOn());
  game_.Frames(2);
  const float aroundOn = Distance(around);
  game_.Seconds(0.5f);
  EXPECT_NEAR(aroundOn - Distance(around), 0.85f * 0.5f, 0.03f);
  EXPECT_FLOAT_EQ(Distance(far), farStart);
}

TEST_F(MagnetTest, TwoStartsInARowEndWithTheFirstStartsTimer) {
  const float seconds = 6.0f;  // the magnet's time on (scene data)
  magnet_->StartAttracting();
  const float radius = volume_->radius();
  EXPECT_GT(radius, 0.0f);
  game_.Seconds(2.0f);
  magnet_->StartAttracting();  // the booster and the too-difficult claim, say
  EXPECT_FLOAT_EQ(volume_->radius(), radius);
  auto* tweens = engine::tween::TweenManager::Of(game_.runtime());
  EXPECT_TRUE(tweens->IsTweening(magnet_->MagnetTweenId()));
  game_.Seconds(seconds - 2.0f - 0.1f);
  EXPECT_TRUE(magnet_->isOn());
  game_.Seconds(0.2f);
  EXPECT_FALSE(magnet_->isOn());
  EXPECT_FALSE(tweens->IsTweening(magnet_->MagnetTweenId()));  // the second timer is gone too
  game_.Seconds(3.0f);
  EXPECT_FALSE(magnet_->isOn());
}

TEST_F(MagnetTest, ANewLevelSwitchesTheMagnetOffAtOnce) {
  magnet_->StartAttracting();
  game_.hole->Init();
  EXPECT_FALSE(magnet_->isOn());
}

}  // namespace
}  // namespace collect_test
