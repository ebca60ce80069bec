// The area the collect camera's followed point stays in, checked against what the engine's
// camera shows from there: each border on its row of the screen, the sides just past the edges.

#include <gtest/gtest.h>

#include "collect/camera_field_frame.h"
#include "platform/render/camera.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

namespace collect_test {
namespace {

struct FrameCase {
  const char* name;
  vantrel::LevelField field;
  glm::vec3 offset;
  bool tooShort;  // the field is shorter than both rows allow
};

void PrintTo(const FrameCase& c, std::ostream* os) {
  *os << c.name;
}

class CameraFrameTest : public testing::TestWithParam<FrameCase> {
 protected:
  // Where a ground point shows on a 540 x 960 screen with the camera over a followed point.
  glm::vec3 Seen(const glm::vec3& followed, const glm::vec3& offset, const glm::vec3& point) {
    camera_->transform().SetPosition(followed + offset);
    return camera_->WorldToScreenPoint(point, screen_);
  }

  engine::Runtime runtime_;
  engine::Screen screen_{540, 960, 1.0f};
  engine::Camera* camera_ = [this] {
    engine::GameObject& go = runtime_.scene().CreateObject("Camera");
    go.transform().SetEulerAngles({40.0f, 0.0f, 0.0f});
    auto& c = go.AddComponent<engine::Camera>();
    c.fieldOfView = 60.0f;
    return &c;
  }();
};

TEST_P(CameraFrameTest, TheBordersSitOnTheirRows) {
  const FrameCase& c = GetParam();
  const vantrel::FieldFrameTuning tuning{0.12f, 0.75f, 1.5f};
  const vantrel::CameraView view{c.offset, 40.0f, 60.0f, screen_.aspect()};
  const vantrel::FollowArea area = vantrel::FieldFollowArea(c.field, view, tuning);
  const float h = static_cast<float>(screen_.height), w = static_cast<float>(screen_.width);

  // Back at the nearest the camera goes: the near border on its row.
  const glm::vec3 nearest(0.0f, 0.0f, area.min.y);
  EXPECT_NEAR(Seen(nearest, c.offset, {0, 0, c.field.down}).y, tuning.nearBorderHeight * h, 1.0f);
  // Forward at the furthest: the far border on its row, unless the field is too short.
  const glm::vec3 furthest(0.0f, 0.0f, area.max.y);
  const float far = Seen(furthest, c.offset, {0, 0, c.field.up}).y;
  if (c.tooShort) {
    EXPECT_FLOAT_EQ(area.max.y, area.min.y);
    EXPECT_LT(far, tuning.farBorderHeight * h);
  } else {
    EXPECT_NEAR(far, tuning.farBorderHeight * h, 1.0f);
  }
  // At the right edge of the area, the screen's right edge lies sideReach past the border at
  // the followed point's depth.
  const glm::vec3 right(area.max.x, 0.0f, 0.0f);
  EXPECT_NEAR(Seen(right, c.offset, {c.field.right + tuning.sideReach, 0, 0}).x, w, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, CameraFrameTest,
    testing::Values(FrameCase{"LongFieldStartingHole", {-6, 6, -4, 40}, {0, 10, -7.5f}, false},
                    FrameCase{"LongFieldGrownHole", {-8, 8, -4, 60}, {0, 16, -12}, false},
                    FrameCase{"ShortFieldGrownHole", {-6, 6, -4, 17}, {0, 16, -12}, true}),
    [](const testing::TestParamInfo<FrameCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace collect_test
