// The collect phase as a player sees it, rendered with a real GL context on SDL's offscreen
// driver: the hole shows dark on the lighter ground and moves as one piece, and the HUD is up.
// VANTREL_TEST_SCREENSHOTS=<folder> keeps the frames as PNGs for looking at them.

#include <glm/gtc/constants.hpp>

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
  // The smallest phone size: every check here is made through the camera's projection.
  LookTest() { windowSize_ = {360, 640}; }
  // The frame's pixel where the main camera shows a world point.
  const std::uint8_t* PixelAt(const engine::Bitmap& frame, const glm::vec3& world) {
    const glm::vec3 p = engine::Camera::main(game_->runtime().scene())
                            ->WorldToScreenPoint(world, game_->frontEnd().screen());
    const int x = std::clamp(static_cast<int>(p.x), 0, frame.width - 1);
    const int y = std::clamp(frame.height - 1 - static_cast<int>(p.y), 0, frame.height - 1);
    return frame.pixel(x, y);
  }
};

TEST_F(LookTest, TheHoleIsDarkOnTheGroundWhileItSwallows) {
  ASSERT_TRUE(game_->StartGame());
  Shot("collect-start.png");
  game_->TapStart();
  for (int i = 0; i < 40; ++i) game_->SteerToNearest();
  // Stopped a moment, so that what was swallowed is down the well.
  game_->Steer(glm::vec2(0.0f));
  game_->Seconds(0.6f);
  const engine::Bitmap frame = Shot("collect-play.png");
  const glm::vec3 hole = game_->hole->transform().position();
  const float radius = 0.575f * game_->hole->transform().localScale().x;
  // The near half of the opening (the objects lie further on).
  const float inside = Luminance(PixelAt(frame, hole + glm::vec3(0.0f, 0.0f, -0.6f * radius)));
  const float ground = Luminance(PixelAt(frame, hole + glm::vec3(2.5f * radius, 0.0f, -1.5f)));
  EXPECT_LT(inside, 0.3f);
  EXPECT_GT(ground, inside + 0.3f);
  // Grown two steps, with the magnet on.
  game_->hole->IncreaseScore(1000.0f);
  game_->hole->IncreaseScore(1000.0f);
  game_->Find<vantrel::Magnet>()->StartAttracting();
  for (int i = 0; i < 30; ++i) game_->SteerToNearest();
  Shot("collect-grown.png");
}

float ColourDistance(const std::uint8_t* a, const std::uint8_t* b) {
  const glm::vec3 d(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
  return glm::length(d) / 255.0f;
}

// The cut in the ground, the dark well and the rim are one piece in every frame of a moving hole,
// at any frame rate: nothing of the background shows inside the rim, nothing of the ground
// inside the well.
TEST_F(LookTest, TheCutTheWellAndTheRimMoveAsOne) {
  ASSERT_TRUE(game_->StartGame());
  engine::Scene& scene = game_->runtime().scene();
  for (vantrel::Obstacle* o : game_->Resting()) scene.Destroy(*o->gameObject().parent());
  // A background no part of the scene has, so that any sight of it is found.
  engine::Camera* camera = engine::Camera::main(scene);
  const glm::vec4 magenta(1.0f, 0.0f, 1.0f, 1.0f);
  camera->backgroundTop = camera->backgroundBottom = magenta;
  camera->fogStart = camera->fogEnd = 0.0f;
  const std::uint8_t background[3] = {255, 0, 255};
  game_->TapStart();

  const float radius = 0.575f * game_->hole->transform().localScale().x;
  int frames = 0;
  for (const float fps : {24.0f, 60.0f, 144.0f}) {
    SCOPED_TRACE(fps);
    // Round a square at full speed, turning four times.
    const glm::vec2 turns[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const int frameCount = static_cast<int>(0.75f * fps);
    for (int frame = 0; frame < frameCount; ++frame) {
      game_->Steer(turns[(frame * 4 / frameCount) % 4]);
      game_->runtime().Frame(1.0f / fps);
      if (frame % 3 != 0) continue;
      const engine::Bitmap shot = Shot("collect-moving.png");
      const glm::vec3 at = game_->hole->transform().position();
      const std::uint8_t* ground = PixelAt(shot, at + glm::vec3(0.0f, 0.0f, -3.0f * radius));
      ++frames;
      for (int a = 0; a < 16; ++a) {
        const float angle = glm::two_pi<float>() * static_cast<float>(a) / 16.0f;
        const glm::vec3 dir(std::cos(angle), 0.0f, std::sin(angle));
        // Inside the well: dark, never the ground.
        for (const float r : {0.0f, 0.45f, 0.9f}) {
          const std::uint8_t* p = PixelAt(shot, at + dir * (r * radius));
          ASSERT_GT(ColourDistance(p, ground), 0.25f)
              << "ground inside the well at " << r << " of the radius, angle " << a * 22.5f;
        }
        // Out to the rim's outer edge: never the background.
        for (const float r : {0.95f, 1.03f}) {
          const std::uint8_t* p = PixelAt(shot, at + dir * (r * radius));
          ASSERT_GT(ColourDistance(p, background), 0.2f)
              << "background inside the rim at " << r << " of the radius, angle " << a * 22.5f;
        }
      }
    }
  }
  EXPECT_GT(frames, 50);
}

}  // namespace
}  // namespace collect_test
