// The speed booster's streak behind the hole: it emits in exactly the frames the booster runs,
// trails behind a moving hole, and its last sparks fade once the booster ends.

#include "collect/speed_trail.h"

#include "game_fixture.h"
#include "platform/render/particle_system.h"

namespace collect_test {
namespace {

class SpeedTrailTest : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game_.StartGame());
    controller_ = game_.hole->holeController();
    trail_ = game_.Find<vantrel::SpeedTrail>();
    ASSERT_NE(trail_, nullptr);
    sparks_ = trail_->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(sparks_, nullptr);
    game_.TapStart();
  }
  vantrel::HoleController* controller_ = nullptr;
  vantrel::SpeedTrail* trail_ = nullptr;
  engine::ParticleSystem* sparks_ = nullptr;
};

TEST_F(SpeedTrailTest, EmitsExactlyWhileTheBoosterRuns) {
  game_.Seconds(1.0f);
  EXPECT_FALSE(sparks_->isEmitting());
  EXPECT_EQ(sparks_->particleCount(), 0);

  controller_->MultiplySpeed();
  int boostedFrames = 0;
  int afterFrames = 0;
  // The booster's 8 s and 2 s past it, frame by frame.
  for (int frame = 0; frame < 600; ++frame) {
    game_.Frames(1);
    const bool boosted = controller_->isSpeedBoosterOn();
    ASSERT_EQ(sparks_->isEmitting(), boosted) << "frame " << frame;
    if (boosted) {
      ++boostedFrames;
      if (frame > 30) {
        EXPECT_GT(sparks_->particleCount(), 10) << "frame " << frame;
      }
    } else {
      ++afterFrames;
    }
  }
  EXPECT_GT(boostedFrames, 7 * 60);
  EXPECT_GT(afterFrames, 60);
  // Sparks live about half a second: gone well after the booster ended.
  EXPECT_EQ(sparks_->particleCount(), 0);

  // A second booster starts it again.
  controller_->MultiplySpeed();
  game_.Frames(2);
  EXPECT_TRUE(sparks_->isEmitting());
  EXPECT_GT(sparks_->particleCount(), 0);
}

TEST_F(SpeedTrailTest, TheSparksStayBehindAMovingHole) {
  controller_->MultiplySpeed();
  const glm::vec3 start = game_.hole->transform().position();
  // Carry the hole 0.1 a frame along x for half a second.
  for (int frame = 1; frame <= 30; ++frame) {
    game_.hole->transform().SetPosition(start + glm::vec3(0.1f * static_cast<float>(frame), 0, 0));
    game_.Frames(1);
  }
  const float holeX = game_.hole->transform().position().x;
  int behind = 0;
  for (const engine::Particle& p : sparks_->particles()) {
    if (p.position.x < holeX - 1.0f) ++behind;
  }
  // A streak: a good share of the sparks lie over a unit behind the hole.
  EXPECT_GT(behind, sparks_->particleCount() / 4);
}

}  // namespace
}  // namespace collect_test
