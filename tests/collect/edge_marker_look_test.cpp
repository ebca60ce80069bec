// The edge markers as a player sees them, rendered with a real GL context on SDL's offscreen
// driver: with the last few objects left, one out of view gets a marker on the screen's edge
// that points to it, and the marker's plate with its ring and its tip stand out 4.5:1 or better
// from what lies around them, upright and sideways. VANTREL_TEST_SCREENSHOTS=<folder> keeps the
// frame as a PNG.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "collect/edge_markers.h"
#include "collect/hole_parent.h"
#include "collect/obstacle.h"
#include "core/level_progress.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/scene.h"
#include "platform/ui/rect_transform.h"
#include "support/rendered_game.h"

namespace collect_test {
namespace {

// Relative luminance of an sRGB pixel, and the contrast of two.
float MarkerLuminance(const std::uint8_t* p) {
  auto linear = [](std::uint8_t c) {
    const float v = static_cast<float>(c) / 255.0f;
    return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(p[0]) + 0.7152f * linear(p[1]) + 0.0722f * linear(p[2]);
}
float MarkerContrast(float a, float b) {
  return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

class EdgeMarkerLookTest : public test_support::RenderedGameTest,
                           public testing::WithParamInterface<glm::ivec2> {
 protected:
  EdgeMarkerLookTest() { windowSize_ = GetParam(); }
  // The frame's pixel at a screen point (pixels from the bottom left).
  static const std::uint8_t* PixelAt(const engine::Bitmap& frame, const glm::vec2& at) {
    const int x = std::clamp(static_cast<int>(at.x), 0, frame.width - 1);
    const int y = std::clamp(frame.height - 1 - static_cast<int>(at.y), 0, frame.height - 1);
    return frame.pixel(x, y);
  }
};

TEST_P(EdgeMarkerLookTest, AnObjectOutOfViewGetsAMarkerOnTheEdgeThatStandsOut) {
  ASSERT_TRUE(game_->StartGame());
  game_->TapStart();
  game_->Frames(2);
  // All but four of the field's objects are counted as swallowed and taken away; one of the
  // four is moved far off the right of the screen.
  engine::Scene& scene = game_->runtime().scene();
  vantrel::LevelProgress* levels = vantrel::LevelProgress::Of(game_->runtime());
  std::vector<vantrel::Obstacle*> resting = game_->Resting();
  ASSERT_GT(resting.size(), 5u);
  for (std::size_t i = 4; i < resting.size(); ++i) {
    levels->AddObstacle(resting[i]->obstacleAsset);
    scene.Destroy(resting[i]->gameObject());
  }
  const glm::vec3 hole = game_->hole->transform().position();
  resting[0]->transform().SetPosition(hole + glm::vec3(40.0f, 0.0f, 0.0f));
  game_->Frames(3);
  ASSERT_EQ(levels->TotalObstacles() - levels->TotalGrabbedCount(), 4);
  const auto* markers = game_->Find<vantrel::EdgeMarkers>();
  ASSERT_NE(markers, nullptr);
  ASSERT_GE(markers->shownCount(), 1);
  const engine::Bitmap frame =
      Shot(fmt::format("edge-marker-{}x{}.png", GetParam().x, GetParam().y).c_str());

  // The marker that points right, at the screen's right edge.
  const engine::Screen& screen = game_->frontEnd().screen();
  const engine::RectTransform* shown = nullptr;
  glm::vec2 middle(0.0f), towards(0.0f);
  float size = 0.0f;
  for (const engine::RectTransform* rect : scene.FindObjectsOfType<engine::RectTransform>()) {
    if (rect->gameObject().name() != "Edge Marker" || !rect->gameObject().activeSelf()) continue;
    const auto corners = rect->screenCorners();
    const glm::vec2 across = corners[3] - corners[0];  // the marker's +x: where its tip points
    const glm::vec2 dir = glm::normalize(across);
    if (dir.x < 0.95f) continue;
    shown = rect;
    middle = 0.25f * (corners[0] + corners[1] + corners[2] + corners[3]);
    towards = dir;
    size = glm::length(across);
  }
  ASSERT_NE(shown, nullptr) << "no marker points right, to the object off the screen's right";
  const float width = static_cast<float>(screen.width);
  EXPECT_GT(middle.x, width - 0.15f * static_cast<float>(screen.width));
  EXPECT_LT(middle.x + 0.8f * size, width) << "the tip stays on the screen";

  // Round the marker (just above and below it) lies the field, the meadow or the trees; the
  // marker's dark or its light parts stand out from each: the ring or the plate inside it, and
  // the tip's dark or white edge.
  const glm::vec2 across(-towards.y, towards.x);
  auto along = [&](float from, float to, const glm::vec2& dir) {
    glm::vec2 range(1.0f, 0.0f);  // the darkest and the lightest
    for (float r = from; r <= to; r += 0.5f / size) {
      const float l = MarkerLuminance(PixelAt(frame, middle + dir * (r * size)));
      range = {std::min(range.x, l), std::max(range.y, l)};
    }
    return range;
  };
  const glm::vec2 ring = along(0.3f, 0.5f, across);
  const glm::vec2 tip = along(0.62f, 0.8f, towards);
  for (const float side : {1.1f, -1.1f}) {
    const float around = MarkerLuminance(PixelAt(frame, middle + across * (side * size)));
    EXPECT_GE(std::max(MarkerContrast(around, ring.x), MarkerContrast(around, ring.y)), 4.5f)
        << "the ring and the plate";
    EXPECT_GE(std::max(MarkerContrast(around, tip.x), MarkerContrast(around, tip.y)), 4.5f)
        << "the tip";
  }
}

// A phone held upright and held sideways.
INSTANTIATE_TEST_SUITE_P(Screens, EdgeMarkerLookTest,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(960, 540)),
                         [](const testing::TestParamInfo<glm::ivec2>& p) {
                           return fmt::format("{}x{}", p.param.x, p.param.y);
                         });

}  // namespace
}  // namespace collect_test
