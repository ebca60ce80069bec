// The first level end to end, headless: the start object is tapped and the gamepad stick steers
// the hole to the nearest object still on the field until everything is swallowed.

#include <algorithm>

#include "game_fixture.h"

namespace collect_test {
namespace {

TEST_F(GameTest, LevelOneEndsWithEveryObjectSwallowed) {
  StartGame();
  VANTREL::Level* lvl = level();
  ASSERT_NE(lvl, nullptr);
  const int total = lvl->TotalObstacles;
  ASSERT_GT(total, 20);
  EXPECT_FALSE(hole->holeController()->isSteering());
  TapStart();
  ASSERT_TRUE(hole->holeController()->isSteering());

  const float startScale = hole->transform().localScale().x;
  int frame = 0;
  for (; frame < 60 * 240 && !hole->isTimeComplete(); ++frame) {
    const glm::vec3 at = hole->transform().position();
    const auto resting = Resting();
    if (!resting.empty()) {
      auto nearest = std::min_element(resting.begin(), resting.end(), [&](auto* a, auto* b) {
        return glm::distance(a->transform().position(), at) <
               glm::distance(b->transform().position(), at);
      });
      const glm::vec3 to = (*nearest)->transform().position() - at;
      const glm::vec2 flat(to.x, to.z);
      Steer(glm::length(flat) > 0.05f ? glm::normalize(flat) : glm::vec2(0.0f));
    }
    Frames(1);
  }
  ASSERT_TRUE(hole->isTimeComplete())
      << Resting().size() << " objects left after " << frame << " frames";
  EXPECT_EQ(VANTREL::Managers::LevelManager->_totalGrabbedCount, total);
  EXPECT_EQ(trace.Count("phase", "collect_end"), 1);
  EXPECT_GT(hole->holeController()->cutCount(), 100);
  EXPECT_FALSE(hole->holeController()->isSteering());
  // Settled as won once the hole has shrunk back.
  Frames(60);
  EXPECT_EQ(trace.Count("phase", "finish"), 1);
  EXPECT_TRUE(VANTREL::GameManager::s_isGameOver);
  EXPECT_FLOAT_EQ(hole->transform().localScale().x, 1.0f);
  (void)startScale;
}

}  // namespace
}  // namespace collect_test
