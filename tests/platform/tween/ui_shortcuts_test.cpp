/*
 * Runs the tween shortcuts against small fake elements that carry only the accessors a shortcut
 * needs. Compile-time checks settle which fake fits which target concept; the tests then start
 * tweens on the fixture's tweens_, step whole frames and read the fakes' fields. The expected
 * numbers rest on a frame of 0.125 s, so a 0.25 s tween is halfway after one frame and done after
 * two.
 */
#include "platform/tween/ui_shortcuts.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "platform/runtime/runtime.h"
#include "tween_fixture.h"

using engine::tween::Ease;
using tween_testing::TweenTest;

namespace {

// Stand-ins with the accessors the UI module's elements offer.
struct FakeCanvasGroup {
  float a = 1.0f;
  float alpha() const { return a; }
  void SetAlpha(float value) { a = value; }
};

// A Component, so a scene object can own it. It has no alpha() or SetAlpha(), which leaves a fade
// only the colour's fourth channel to work on.
struct FakeImage : engine::Component {
  glm::vec4 c{0.2f, 0.4f, 0.6f, 1.0f};
  float fill = 0.0f;
  glm::vec4 color() const { return c; }
  void SetColor(const glm::vec4& value) { c = value; }
  float fillAmount() const { return fill; }
  void SetFillAmount(float value) { fill = value; }
};

struct FakeRect {
  glm::vec2 p{10.0f, 50.0f};
  glm::vec2 anchoredPosition() const { return p; }
  void SetAnchoredPosition(const glm::vec2& value) { p = value; }
};

static_assert(engine::tween::AlphaTarget<FakeCanvasGroup>);
static_assert(!engine::tween::AlphaTarget<FakeImage>);
static_assert(engine::tween::ColorTarget<FakeImage>);
static_assert(engine::tween::FillTarget<FakeImage>);
static_assert(engine::tween::AnchoredTarget<FakeRect>);
static_assert(!engine::tween::AnchoredTarget<FakeCanvasGroup>);

TEST_F(TweenTest, FadeUsesTheGroupAlphaOrTheColourAlpha) {
  FakeCanvasGroup group;
  FakeImage& image = runtime_.scene().CreateObject("img").AddComponent<FakeImage>();
  Fade(tweens_, group, 0.0f, 0.25f);
  Fade(tweens_, image, 0.5f, 0.25f);
  Frames(2);
  EXPECT_FLOAT_EQ(group.a, 0.0f);
  EXPECT_EQ(image.c, glm::vec4(0.2f, 0.4f, 0.6f, 0.5f));  // the colour itself stays
}

TEST_F(TweenTest, ColourAndFillTweensTargetTheElement) {
  FakeImage& image = runtime_.scene().CreateObject("bar").AddComponent<FakeImage>();
  // Linear easing makes the halfway values plain: red goes to 0.2 + (1 - 0.2) * 0.5 = 0.6 and the
  // fill to 0.5.
  Color(tweens_, image, {1, 1, 1, 0}, 0.25f).SetEase(Ease::Linear);
  FillAmount(tweens_, image, 1.0f, 0.25f).SetEase(Ease::Linear).SetId("FillImgTween");
  Frames(1);
  EXPECT_FLOAT_EQ(image.fill, 0.5f);
  EXPECT_FLOAT_EQ(image.c.r, 0.6f);
  EXPECT_EQ(tweens_.KillTarget(image), 2);  // an Object element becomes the target
}

TEST_F(TweenTest, AnchoredPositionTweensWholeOrVerticalOnly) {
  FakeRect notice;
  // Relative to the starting y, so the end is 50 + 100 = 150.
  AnchorPosY(tweens_, notice, 100.0f, 0.25f).SetRelative();
  Frames(1);
  notice.p.x = -5.0f;  // x is not the tween's
  Frames(1);
  EXPECT_EQ(notice.p, glm::vec2(-5.0f, 150.0f));

  FakeRect card;
  // From moves the card to the start value inside this call, before a frame has run.
  AnchorPos(tweens_, card, {195.0f, 600.0f}, 0.5f).From(glm::vec2(0.0f));
  EXPECT_EQ(card.p, glm::vec2(0.0f));
  Frames(4);
  EXPECT_EQ(card.p, glm::vec2(195.0f, 600.0f));
}

}  // namespace
