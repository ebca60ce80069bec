#pragma once

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_system.h"

namespace engine::testing {

// A runtime with a UI system on a screen, and one canvas to build under.
class UiFixture : public ::testing::Test {
 protected:
  void SetScreen(int w, int h) {
    screen_.width = w;
    screen_.height = h;
    ui_.Layout();
  }
  Scene& scene() { return runtime_.scene(); }
  GameObject& root() { return canvas_.gameObject(); }

  // Screen rectangle (x, y, w, h) of an unrotated UI object.
  static glm::vec4 ScreenRect(const RectTransform& rt) {
    const auto c = rt.screenCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }

  Runtime runtime_;
  Screen screen_{1080, 1920, 1.0f};
  UiSystem ui_{runtime_, screen_};
  Canvas& canvas_ = ui::CreateCanvas(runtime_.scene(), "Canvas");
};

inline void ExpectRectNear(const glm::vec4& actual, const glm::vec4& expected, float tol = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
  EXPECT_NEAR(actual.w, expected.w, tol);
}

}  // namespace engine::testing
