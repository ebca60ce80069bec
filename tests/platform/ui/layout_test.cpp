#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/orientation_layout.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

struct LayoutCase {
  const char* name;
  int width, height;
  float match;
  ui::Place place;
  glm::vec4 expected;  // screen pixels: x, y, w, h
};

using RectLayout = UiFixture;

class CanvasLayout : public UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(CanvasLayout, PlacesRectanglesInScreenPixels) {
  const LayoutCase& c = GetParam();
  canvas_.matchWidthOrHeight = c.match;
  RectTransform& rt = ui::CreateRect(scene(), "Box", root(), c.place);
  SetScreen(c.width, c.height);
  ExpectRectNear(ScreenRect(rt), c.expected, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    ScreenSizes, CanvasLayout,
    ::testing::Values(
        // Half the reference size: 0.5 pixels per unit.
        LayoutCase{"CentredBoxOnSmallPortrait",
                   540,
                   960,
                   0.5f,
                   ui::Place::At(glm::vec2(0.5f), {100, -50}, {200, 100}),
                   {270, 430, 100, 50}},
        LayoutCase{"StretchedWithMarginOnSmallPortrait",
                   540,
                   960,
                   0.5f,
                   ui::Place::Fill(40.0f),
                   {20, 20, 500, 920}},
        LayoutCase{"TopRightCornerAtReference",
                   1080,
                   1920,
                   0.5f,
                   ui::Place::At({1, 1}, {-10, -10}, {100, 100}),
                   {970, 1810, 100, 100}},
        // Landscape: width and height pull equally, so the scale is 1.
        LayoutCase{
            "StretchedOnLandscape", 1920, 1080, 0.5f, ui::Place::Fill(0.0f), {0, 0, 1920, 1080}},
        // Matching the width: 720 / 1080 pixels per unit.
        LayoutCase{"BottomCentreMatchingWidth",
                   720,
                   1600,
                   0.0f,
                   ui::Place::At({0.5f, 0.0f}, {0, 150}, {300, 150}),
                   {260, 100, 200, 100}},
        // Matching the height: 2400 / 1920 pixels per unit.
        LayoutCase{"LeftHalfMatchingHeight",
                   1080,
                   2400,
                   1.0f,
                   {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
                   {0, 0, 540, 2400}}),
    [](const ::testing::TestParamInfo<LayoutCase>& p) { return std::string(p.param.name); });

TEST_F(RectLayout, ChildrenFollowAParentThatChangesWithTheScreen) {
  RectTransform& panel = ui::CreateRect(scene(), "Panel", root(), ui::Place::Fill(100.0f));
  RectTransform& right = ui::CreateRect(scene(), "Right", panel.gameObject(),
                                        {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}});
  SetScreen(1080, 1920);
  ExpectRectNear(ScreenRect(right), {100 + 440 + 10, 110, 420, 1700});
  SetScreen(540, 960);  // everything halves
  ExpectRectNear(ScreenRect(right), {275, 55, 210, 850});
}

TEST_F(RectLayout, RotationAndScaleOfTheTransformApplyToTheRectangle) {
  RectTransform& box =
      ui::CreateRect(scene(), "Box", root(), ui::Place::At(glm::vec2(0.5f), {}, {400, 100}));
  box.transform().SetLocalEulerAngles({0, 0, 90});
  box.transform().SetLocalScale(glm::vec3(2.0f));
  ui_.Layout();
  // Now 200 wide and 800 tall around the centre.
  EXPECT_TRUE(box.ContainsScreenPoint({540, 960 + 390}));
  EXPECT_TRUE(box.ContainsScreenPoint({540 + 90, 960}));
  EXPECT_FALSE(box.ContainsScreenPoint({540 + 300, 960}));
  EXPECT_FALSE(box.ContainsScreenPoint({540, 960 + 420}));
}

// The layout keeps what it found up the hierarchy only until the hierarchy changes: a rectangle
// moved under another parent, and a parent that becomes a canvas of its own, size it anew.
TEST_F(RectLayout, SizeFollowsANewParentAndANewCanvas) {
  RectTransform& half =
      ui::CreateRect(scene(), "Half", root(), {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  RectTransform& box = ui::CreateRect(scene(), "Box", root(), ui::Place::Fill(0.0f));
  EXPECT_EQ(box.size(), canvas_.size());
  box.gameObject().SetParent(&half.gameObject(), false);
  EXPECT_EQ(box.size(), glm::vec2(0.5f, 1.0f) * canvas_.size());
  GameObject& apart = scene().CreateObject("Apart");
  RectTransform& own = apart.AddComponent<RectTransform>();
  own.SetSizeDelta({300, 200});
  box.gameObject().SetParent(&apart, false);
  EXPECT_EQ(box.size(), glm::vec2(300, 200));
  Canvas& second = apart.AddComponent<Canvas>();
  ui_.Layout();
  EXPECT_EQ(box.size(), second.size());
  scene().Destroy(second);
  EXPECT_EQ(box.size(), glm::vec2(300, 200));
}

TEST_F(RectLayout, MovingTheTransformMovesTheAnchoredPositionAlong) {
  RectTransform& box =
      ui::CreateRect(scene(), "Box", root(), ui::Place::At(glm::vec2(0.5f), {10, 20}, {100, 100}));
  ui_.Layout();
  box.transform().SetLocalPosition(box.transform().localPosition() + glm::vec3(5, -30, 0));
  ui_.Layout();
  EXPECT_EQ(box.anchoredPosition(), glm::vec2(15, -10));
  // And setting the anchored position moves the transform at once.
  box.SetAnchoredPosition({0, 0});
  EXPECT_NEAR(box.transform().position().x, 540.0f, 1e-3f);
  EXPECT_NEAR(box.transform().position().y, 960.0f, 1e-3f);
}

// A box placed by the screen's shape takes its wide place, and its wide scale when it has one,
// as the screen turns, and both back when it turns again; a box given no wide scale keeps its own.
TEST_F(RectLayout, OrientationLayoutPlacesAndScalesByTheScreensShape) {
  runtime_.SetService<Screen>(&screen_);
  RectTransform& headline = ui::CreateRect(scene(), "Headline", root(), ui::Place::Fill());
  RectTransform& card =
      ui::CreateRect(scene(), "Card", root(), ui::Place::At(glm::vec2(0.5f), {}, {400, 100}));
  card.transform().SetLocalScale(glm::vec3(0.5f));  // as a pop leaves it
  auto& layout = root().AddComponent<OrientationLayout>();
  layout.Add(headline, ui::Place::Fill(), ui::Place::Fill(), 0.7f);
  layout.Add(card, ui::Place::At(glm::vec2(0.5f), {}, {400, 100}),
             ui::Place::At(glm::vec2(0.5f), {300, 0}, {400, 100}));
  const auto frame = [this](int w, int h) {
    SetScreen(w, h);
    runtime_.Frame(1.0f / 60.0f);
  };
  frame(1080, 1920);
  EXPECT_FALSE(layout.landscape());
  EXPECT_EQ(headline.transform().localScale(), glm::vec3(1.0f));
  frame(1920, 1080);
  EXPECT_TRUE(layout.landscape());
  EXPECT_EQ(headline.transform().localScale(), glm::vec3(0.7f));
  EXPECT_EQ(card.anchoredPosition(), glm::vec2(300, 0));
  EXPECT_EQ(card.transform().localScale(), glm::vec3(0.5f)) << "no wide scale: its own kept";
  frame(1080, 1920);
  EXPECT_EQ(headline.transform().localScale(), glm::vec3(1.0f));
  EXPECT_EQ(card.anchoredPosition(), glm::vec2(0, 0));
}

TEST_F(RectLayout, ScaleModesGiveTheExpectedPixelsPerUnit) {
  struct Case {
    CanvasScaleMode mode;
    float match;
    int w, h;
    float expected;
  };
  const Case cases[] = {
      {CanvasScaleMode::ScaleWithScreenSize, 0.0f, 540, 2000, 0.5f},
      {CanvasScaleMode::ScaleWithScreenSize, 1.0f, 540, 960, 0.5f},
      {CanvasScaleMode::ScaleWithScreenSize, 0.5f, 2160, 960, 1.0f},  // sqrt(2 * 0.5)
      {CanvasScaleMode::ConstantPixelSize, 0.5f, 300, 300, 1.0f},
  };
  for (const Case& c : cases) {
    canvas_.scaleMode = c.mode;
    canvas_.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas_.ScaleFor(Screen{c.w, c.h, 1.0f}), c.expected, 1e-5f) << c.w << "x" << c.h;
  }
}

}  // namespace
}  // namespace engine::testing
