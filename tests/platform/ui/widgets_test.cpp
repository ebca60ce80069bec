/*
 * Checks the image fill, slider, input field and text label through their public calls and the
 * events they raise. The fill test calls the image directly without a canvas, while the others
 * build a widget on the fixture's canvas and drive it through ui_. The slider and input field
 * fixtures record each event in a vector, so the tests can check both the values and that nothing
 * extra was raised.
 */
#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace engine::testing {
namespace {

TEST(ImageFill, AmountIsClampedAndReachesTheQuad) {
  Runtime runtime;
  GameObject& go = runtime.scene().CreateObject("Fill");
  go.AddComponent<RectTransform>();
  Image& image = go.AddComponent<Image>();
  image.type = ImageType::Filled;
  struct Case {
    float set, expected;
  };
  for (const Case c : {Case{0.3f, 0.3f}, Case{-1.0f, 0.0f}, Case{1.5f, 1.0f}, Case{1.0f, 1.0f}}) {
    image.SetFillAmount(c.set);
    EXPECT_FLOAT_EQ(image.fillAmount(), c.expected);
  }
  struct MethodCase {
    FillMethod method;
    int origin;
    OverlayFill expected;
  };
  // The origin must reach the quad unchanged whatever the method; the expected fill kind follows
  // the method alone.
  for (const MethodCase m : {MethodCase{FillMethod::Horizontal, 1, OverlayFill::Horizontal},
                             MethodCase{FillMethod::Vertical, 0, OverlayFill::Vertical},
                             MethodCase{FillMethod::Radial360, 2, OverlayFill::Radial360}}) {
    image.fillMethod = m.method;
    image.fillOrigin = m.origin;
    image.SetFillAmount(0.25f);
    const OverlayQuad q = image.MakeQuad(UiPaintContext{});
    EXPECT_EQ(q.fill, m.expected);
    EXPECT_EQ(q.fillOrigin, m.origin);
    EXPECT_FLOAT_EQ(q.fillAmount, 0.25f);
  }
  // An empty fill draws nothing; a simple image ignores the amount.
  OverlayList out;
  UiPaintContext ctx{&out, 1.0f};
  image.SetFillAmount(0.0f);
  image.Paint(ctx);
  EXPECT_TRUE(out.empty());
  // The amount is still 0 from the step above, so a quad here shows that a simple image does not
  // look at it.
  image.type = ImageType::Simple;
  image.Paint(ctx);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].fill, OverlayFill::None);
}

// Records the values the slider reports. At 1000 units wide on the centre of a 1080 pixel screen,
// the track runs from x = 40 to x = 1040.
class SliderTest : public UiFixture {
 protected:
  void SetUp() override {
    slider_ =
        &ui::CreateSlider(scene(), "Slider", root(), ui::Place::At(glm::vec2(0.5f), {}, {1000, 40}),
                          glm::vec4(0.5f), glm::vec4(1.0f));
    slider_->onValueChanged.AddPersistent([this](float v) { changes_.push_back(v); });
    ui_.Layout();
  }
  Slider* slider_ = nullptr;
  std::vector<float> changes_;
};

TEST_F(SliderTest, ValueIsClampedAndStretchesTheFill) {
  slider_->SetMinValue(10.0f);
  slider_->SetMaxValue(20.0f);
  // Moving the range can push the value along and raise events of its own; those are dropped here.
  changes_.clear();
  slider_->SetValue(12.5f);
  // (12.5 - 10) / (20 - 10) = 0.25, and the fill's right anchor follows the same fraction.
  EXPECT_FLOAT_EQ(slider_->normalizedValue(), 0.25f);
  EXPECT_FLOAT_EQ(slider_->fillRect->anchorMax().x, 0.25f);
  slider_->SetValue(99.0f);
  EXPECT_FLOAT_EQ(slider_->value(), 20.0f);
  slider_->SetValue(20.0f);  // unchanged: no event
  // Raises nothing but still moves the handle, to (15 - 10) / 10 = 0.5.
  slider_->SetValueWithoutNotify(15.0f);
  EXPECT_EQ(changes_, (std::vector<float>{12.5f, 20.0f}));
  EXPECT_FLOAT_EQ(slider_->handleRect->anchorMin().x, 0.5f);
}

TEST_F(SliderTest, DraggingSetsTheValueUnlessNotInteractable) {
  // x = 790 is 750 units from the left end of a 1000 unit track, hence 0.75 in the default range.
  ui_.PointerDown({540 + 250, 960});  // three quarters along
  EXPECT_NEAR(slider_->value(), 0.75f, 1e-3f);
  ui_.PointerMove({0, 960});  // dragged past the left end
  ui_.PointerUp({0, 960});
  EXPECT_FLOAT_EQ(slider_->value(), 0.0f);
  slider_->interactable = false;
  // A press at the middle would give 0.5 if the slider still took input.
  ui_.PointerDown({540, 960});
  ui_.PointerUp({540, 960});
  EXPECT_FLOAT_EQ(slider_->value(), 0.0f);
}

// Records both events of a field that covers 240 to 840 by 910 to 1010 pixels: values_ gets the
// text after each change, ended_ the text when an edit finishes.
class InputFieldTest : public UiFixture {
 protected:
  void SetUp() override {
    field_ =
        &ui::CreateInputField(scene(), "Name", root(),
                              ui::Place::At(glm::vec2(0.5f), {}, {600, 100}), "Your name", 40.0f);
    field_->onValueChanged.AddPersistent([this](const std::string& s) { values_.push_back(s); });
    field_->onEndEdit.AddPersistent([this](const std::string& s) { ended_.push_back(s); });
  }
  void Click(glm::vec2 p) {
    ui_.PointerDown(p);
    ui_.PointerUp(p);
  }
  InputField* field_ = nullptr;
  std::vector<std::string> values_, ended_;
};

TEST_F(InputFieldTest, TypingGoesToTheFocusedFieldOnly) {
  ui_.TextInput("x");  // not focused yet
  EXPECT_TRUE(values_.empty());
  Click({540, 960});
  EXPECT_TRUE(field_->isFocused());
  ui_.TextInput("Zo");
  ui_.TextInput("\xC3\xA9");  // é
  ui_.Backspace();            // removes the whole two-byte character
  // Each event carries the whole text, not the piece just typed. Removing a single byte would have
  // left a broken UTF-8 sequence at the end.
  EXPECT_EQ(values_, (std::vector<std::string>{"Zo", "Zo\xC3\xA9", "Zo"}));
  Click({10, 10});  // elsewhere ends the edit
  EXPECT_FALSE(field_->isFocused());
  EXPECT_EQ(ended_, (std::vector<std::string>{"Zo"}));
  ui_.TextInput("!");
  EXPECT_EQ(field_->text(), "Zo");
}

TEST_F(InputFieldTest, LimitAndSubmit) {
  field_->characterLimit = 3;
  Click({540, 960});
  // The order matters: dropping the newline first gives "abcd", cut to "abc", while cutting first
  // would keep "ab" and the newline and end as "ab".
  ui_.TextInput("ab\ncd");  // control characters are dropped, then the limit applies
  EXPECT_EQ(field_->text(), "abc");
  ui_.Submit();
  EXPECT_FALSE(field_->isFocused());
  EXPECT_EQ(ended_, (std::vector<std::string>{"abc"}));
  field_->SetText("abc");  // the same text raises nothing
  // The one entry comes from the typing above.
  EXPECT_EQ(values_.size(), 1u);
}

class TextFitTest : public UiFixture {
 protected:
  // The raster of a one-line label in a box 200 wide, with or without shrinking to fit.
  glm::ivec2 Drawn(const std::string& line, bool shrink) {
    // Each call adds a new label and leaves the earlier ones in the scene; the size returned is
    // read from this call's label, after layout and paint.
    Text& text = ui::CreateText(scene(), "Label", root(),
                                ui::Place::At(glm::vec2(0.5f), {}, {200.0f, 80.0f}), line, 48.0f,
                                glm::vec4(1.0f));
    text.shrinkToFit = shrink;
    ui_.Layout();
    OverlayList painted;
    ui_.Paint(painted);
    return text.rasterSize();
  }
};

TEST_F(TextFitTest, ALineWiderThanItsBoxShrinksToItsWidthAndAShortOneKeepsItsSize) {
  // 200 * 1080 / 1080 = 200 pixels on the fixture's screen.
  const float boxPixels = 200.0f * static_cast<float>(screen_.width) / 1080.0f;
  const glm::ivec2 wide = Drawn("1234567890", false);
  ASSERT_GT(wide.x, boxPixels);  // the case to mend
  const glm::ivec2 fitted = Drawn("1234567890", true);
  // One pixel of slack allows for a raster of whole pixels.
  EXPECT_LE(fitted.x, boxPixels + 1.0f);
  EXPECT_GT(fitted.x, 0.8f * boxPixels);  // no smaller than it needs
  // A lower raster shows that the text itself got smaller, not merely cut off at the box's width.
  EXPECT_LT(fitted.y, wide.y);
  EXPECT_EQ(Drawn("12", true), Drawn("12", false));
}

}  // namespace
}  // namespace engine::testing
