// The collect phase as a player sees it, rendered with a real GL context on SDL's offscreen
// driver: the hole shows dark on the lighter ground, and the HUD's timer and growth ring are up.
// VANTREL_TEST_SCREENSHOTS=<folder> keeps the frames as PNGs for looking at them.

#include "collect/magnet.h"
#include "game_fixture.h"
#include "support/rendered_game.h"

namespace collect_test {
namespace {

float Luminance(const std::uint8_t* p) {
  return (0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2]) / 255.0f;
}

class LookTest : public test_support::RenderedGameTest {
 protected:
  // The frame's pixel where the main camera shows a world point.
  const std::uint8_t* PixelAt(const engine::Bitmap& frame, const glm::vec3& world) {
    const glm::vec3 p = engine::Camera::main(game->runtime().scene())
                            ->WorldToScreenPoint(world, game->frontEnd().screen());
    const int x = std::clamp(static_cast<int>(p.x), 0, frame.width - 1);
    const int y = std::clamp(frame.height - 1 - static_cast<int>(p.y), 0, frame.height - 1);
    return frame.pixel(x, y);
  }
};

TEST_F(LookTest, TheHoleIsDarkOnTheGroundWhileItSwallows) {
  ASSERT_TRUE(game->StartGame());
  Shot("collect-start.png");
  game->TapStart();
  for (int i = 0; i < 40; ++i) game->SteerToNearest();
  const engine::Bitmap frame = Shot("collect-play.png");
  const glm::vec3 hole = game->hole->transform().position();
  const float radius = 0.575f * game->hole->transform().localScale().x;
  // The near half of the opening (the objects lie further on).
  const float inside = Luminance(PixelAt(frame, hole + glm::vec3(0.0f, 0.0f, -0.6f * radius)));
  const float ground = Luminance(PixelAt(frame, hole + glm::vec3(2.5f * radius, 0.0f, -1.5f)));
  EXPECT_LT(inside, 0.3f);
  EXPECT_GT(ground, inside + 0.3f);
  // Grown two steps, with the magnet on.
  game->hole->IncreaseScore(1000.0f);
  game->hole->IncreaseScore(1000.0f);
  game->Find<VANTREL::Magnet>()->StartAttrating();
  for (int i = 0; i < 30; ++i) game->SteerToNearest();
  Shot("collect-grown.png");
}

}  // namespace
}  // namespace collect_test
