// What the collect camera keeps in view late in a level: it never draws back so far that the
// smallest object left is drawn under 12 px on a 540 x 960 screen, and a marker on the screen's
// edge points to each of the last few objects the screen does not show.

#include <gtest/gtest.h>

#include <cmath>

#include "collect/camera_field_frame.h"
#include "collect/edge_markers.h"
#include "platform/render/camera.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

namespace collect_test {
namespace {

// An object of a size at the followed point, seen by the engine's camera from a limited offset,
// is drawn at least 12 px (to a pixel) on a 540 x 960 screen; an offset already close enough is
// kept as it is.
TEST(ZoomLimitTest, TheSmallestObjectIsDrawnAtLeastTwelvePixels) {
  engine::Runtime runtime;
  engine::GameObject& go = runtime.scene().CreateObject("Camera");
  go.transform().SetEulerAngles({40.0f, 0.0f, 0.0f});
  auto& camera = go.AddComponent<engine::Camera>();
  camera.fieldOfView = 60.0f;
  const engine::Screen screen{540, 960, 1.0f};
  struct Case {
    float size;
    glm::vec3 offset;
  };
  for (const Case c : {Case{0.3f, {0.0f, 40.0f, -30.0f}}, Case{0.25f, {0.0f, 20.0f, -15.0f}},
                       Case{1.0f, {0.0f, 60.0f, -50.0f}}, Case{0.5f, {0.0f, 10.0f, -7.5f}}}) {
    SCOPED_TRACE(testing::Message() << "size " << c.size << ", offset y " << c.offset.y);
    vantrel::CameraView view;
    view.offset = c.offset;
    view.pitch = 40.0f;
    view.fieldOfView = 60.0f;
    view.aspect = 540.0f / 960.0f;
    const glm::vec3 limited =
        vantrel::LimitFollowDepth(view, vantrel::DeepestFollow(c.size, 60.0f));
    go.transform().SetPosition(limited);
    // The object stands upright at the followed point, facing the camera: its height on screen.
    const glm::vec3 right = go.transform().right();
    const glm::vec3 a = camera.WorldToScreenPoint(-0.5f * c.size * right, screen);
    const glm::vec3 b = camera.WorldToScreenPoint(0.5f * c.size * right, screen);
    const float pixels = glm::distance(glm::vec2(a), glm::vec2(b));
    EXPECT_GE(pixels, 12.0f - 0.05f);
    // Drawn in along the same line: the view's direction is kept.
    EXPECT_LT(glm::length(glm::normalize(limited) - glm::normalize(c.offset)), 1e-4f);
    if (pixels > 12.05f) {
      EXPECT_EQ(limited, c.offset) << "an offset close enough is kept";
    }
  }
}

struct MarkerCase {
  const char* name;
  glm::vec2 point;
  bool behind;
  bool shown;
  glm::vec2 at;  // where the marker stands when shown
  float degrees;
};

void PrintTo(const MarkerCase& c, std::ostream* os) {
  *os << c.name;
}

class EdgeMarkerTest : public testing::TestWithParam<MarkerCase> {};

TEST_P(EdgeMarkerTest, StandsOnTheEdgeTowardsThePoint) {
  const MarkerCase c = GetParam();
  const auto place = vantrel::PlaceEdgeMarker(c.point, c.behind, {540.0f, 960.0f}, 40.0f);
  ASSERT_EQ(place.has_value(), c.shown);
  if (!place) return;
  EXPECT_NEAR(place->at.x, c.at.x, 0.01f);
  EXPECT_NEAR(place->at.y, c.at.y, 0.01f);
  EXPECT_NEAR(std::remainder(glm::degrees(place->angle) - c.degrees, 360.0f), 0.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Points, EdgeMarkerTest,
    testing::Values(
        MarkerCase{"in_view", {270.0f, 480.0f}, false, false, {}, 0.0f},
        MarkerCase{"just_inside_the_inset", {499.0f, 919.0f}, false, false, {}, 0.0f},
        MarkerCase{"off_the_right", {1000.0f, 480.0f}, false, true, {500.0f, 480.0f}, 0.0f},
        MarkerCase{"off_the_top", {270.0f, 2000.0f}, false, true, {270.0f, 920.0f}, 90.0f},
        // Along the screen's diagonal: into its corner.
        MarkerCase{
            "off_the_bottom_left", {-420.0f, -840.0f}, false, true, {40.0f, 40.0f}, -117.5973f},
        // Past the top, further up than to the side: it meets the top edge, off the corner.
        MarkerCase{"up_and_right", {770.0f, 1480.0f}, false, true, {490.0f, 920.0f}, 63.43495f},
        // Behind the camera the projection is mirrored: an object behind and to the left shows
        // its marker on the left.
        MarkerCase{"behind", {470.0f, 480.0f}, true, true, {40.0f, 480.0f}, 180.0f}),
    [](const testing::TestParamInfo<MarkerCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace collect_test
